#include "engine/formats/sequence_record.h"

#include "engine/formats/counted_list.h"

namespace {

bool ReadSequenceStep(ByteReader& reader, SequenceStep& step) {
    step.stride.h = reader.I16();
    step.stride.v = reader.I16();
    step.frame = reader.I16();
    step.delay = reader.I16();
    step.soundId = reader.I16();
    reader.Skip(6);
    return true;
}

}  // namespace

Status ReadSequenceRecord(ByteView bytes, SequenceRecord& record) {
    ByteReader reader{bytes};
    record.params.kind = static_cast<SequenceKind>(reader.I16());
    record.params.firstFrame = reader.I16();
    record.params.lastFrame = reader.I16();
    record.params.playMode = static_cast<PlayMode>(reader.I16());
    record.params.moveInterval = reader.I16();
    record.params.frameInterval = reader.I16();
    record.soundTimingId = reader.I16();
    reader.Skip(6);
    return ReadCountedList(reader, record.steps, ReadSequenceStep) ? StatusOk : StatusUnsupported;
}
