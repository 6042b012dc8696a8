#include "engine/scripts/sequence_list.h"

#include "engine/core/random.h"
#include "engine/formats/resource_types.h"
#include "engine/stage/load_record.h"

Status CMoxSequenceList::Load(int firstId, int count, CMoxActor& owner) {
    DeleteAll();
    for (int i = 0; i < count; ++i) {
        if (const Status status = LoadNext(firstId + i, owner); Failed(status)) {
            DeleteAll();
            return status;
        }
    }
    return StatusOk;
}

Status CMoxSequenceList::LoadNext(int id, CMoxActor& owner) {
    SequenceRecord record;
    if (const Status status = LoadRecord(kResSequence, id, ReadSequenceRecord, record);
        Failed(status))
        return status;
    return sequences_.emplace_back(std::make_unique<CMoxSequence>())->Load(id, owner, record);
}

void CMoxSequenceList::DeleteAll() {
    sequences_.clear();
    current_ = 0;
}

void CMoxSequenceList::Select(int position) {
    if (sequences_.empty())
        return;
    if (position == kNext)
        position = current_ % GetCount() + 1;
    else if (position == kRandom)
        position = RandomInRange(1, GetCount());

    if (CMoxSequence* sequence = GetAt(position)) {
        current_ = position;
        sequence->Start();
    }
}

bool CMoxSequenceList::Step() {
    CMoxSequence* sequence = GetCurrent();
    return sequence && sequence->Step();
}

bool CMoxSequenceList::CurrentMoved() const {
    const CMoxSequence* sequence = GetCurrent();
    return sequence && sequence->Moved();
}
