#include "engine/formats/sprite_record.h"

Status ReadSpriteRecord(ByteView bytes, SpriteRecord& record) {
    ByteReader reader{bytes};
    record.kind = SpriteKind{reader.I32()};
    record.celListId = reader.U16();
    reader.Skip(2);
    record.moveInterval = reader.I32();
    record.frameInterval = reader.I32();
    record.parameter = reader.I16();
    record.playMode = PlayMode{reader.I16()};
    return reader.Ok() ? StatusOk : StatusUnsupported;
}
