#include "engine/formats/object_template.h"

ObjectTemplate ReadObjectTemplate(ByteReader& reader) {
    ObjectTemplate record;
    record.kind = reader.I32();
    record.definitionId = reader.I16();
    record.module = reader.I16();
    record.canFlipHorizontally = reader.I16() != 0;
    record.canFlipVertically = reader.I16() != 0;
    record.mirroredAtLoad = reader.I16() != 0;
    record.position.v = reader.I16();
    record.position.h = reader.I16();
    record.direction = reader.I16();
    record.depthOffset = reader.I16();
    reader.Skip(2);
    for (std::int16_t& parameter : record.parameters)
        parameter = reader.I16();
    return record;
}
