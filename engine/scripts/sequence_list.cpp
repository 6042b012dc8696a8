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
    return m_sequences.emplace_back(std::make_unique<CMoxSequence>())->Load(id, owner, record);
}

void CMoxSequenceList::DeleteAll() {
    m_sequences.clear();
    m_current = 0;
}

void CMoxSequenceList::Select(int position) {
    if (m_sequences.empty())
        return;
    if (position == kNext)
        position = m_current % GetCount() + 1;
    else if (position == kRandom)
        position = RandomInRange(1, GetCount());

    if (CMoxSequence* sequence = GetAt(position)) {
        m_current = position;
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
