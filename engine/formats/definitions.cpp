#include "engine/formats/definitions.h"

namespace {

// The bounds name the vertical first, the flags the horizontal.
void ReadAxisRanges(ByteReader& reader, AxisRange& v, AxisRange& h) {
    v.min = reader.I16();
    h.min = reader.I16();
    v.max = reader.I16();
    h.max = reader.I16();
    h.inPixels = reader.I16() != 0;
    v.inPixels = reader.I16() != 0;
    h.fromTemplate = reader.I16() != 0;
    v.fromTemplate = reader.I16() != 0;
}

}  // namespace

Status ReadRangeDefinition(ByteView bytes, RangeDefinition& definition) {
    ByteReader reader{bytes};
    reader.Skip(4);
    definition.spriteId = reader.U16();
    ReadAxisRanges(reader, definition.v, definition.h);
    definition.depthOffset = reader.I16();
    definition.layer = reader.I16();
    definition.startsActive = reader.I16() != 0;
    return reader.Ok() ? StatusOk : StatusUnsupported;
}

Status ReadActorDefinition(ByteView bytes, ActorDefinition& definition) {
    ByteReader reader{bytes};
    reader.Skip(6);
    definition.spriteId = reader.U16();
    definition.scriptId = reader.I16();
    definition.firstSequenceId = reader.I16();
    definition.childrenId = reader.I16();
    definition.sequenceCount = reader.I16();
    definition.canFlipHorizontally = reader.I16() != 0;
    definition.canFlipVertically = reader.I16() != 0;
    definition.mirroredAtLoad = reader.I16() != 0;
    reader.Skip(2);
    ReadAxisRanges(reader, definition.v, definition.h);
    definition.layer = reader.I16();
    definition.depthOffset = reader.I16();
    definition.startsActive = reader.I16() != 0;
    definition.firstHFromTemplate = reader.I16() != 0;
    definition.firstVFromTemplate = reader.I16() != 0;
    definition.firstDirectionFromTemplate = reader.I16() != 0;
    definition.directionFromTemplate = reader.I16() != 0;
    reader.Skip(2);
    definition.contactTableId = reader.I16();
    return reader.Ok() && definition.sequenceCount >= 0 ? StatusOk : StatusUnsupported;
}
