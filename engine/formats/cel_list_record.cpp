#include "engine/formats/cel_list_record.h"

Status ReadCelListRecord(ByteView bytes, CelListRecord& record) {
    ByteReader reader{bytes};
    record.celKind = CelKind{reader.I32()};
    record.mode = reader.I16();
    const int count = reader.I16();
    record.celIds.clear();
    for (int i = 0; i < count && reader.Ok(); ++i) {
        record.celIds.push_back(reader.I16());
        reader.Skip(4);
    }
    return count >= 0 && reader.Ok() ? StatusOk : StatusUnsupported;
}
