#include "engine/formats/cel_list_record.h"

#include "engine/formats/counted_list.h"

namespace {

bool ReadCelEntry(ByteReader& reader, int& celId) {
    celId = reader.I16();
    reader.Skip(4);
    return true;
}

}  // namespace

Status ReadCelListRecord(ByteView bytes, CelListRecord& record) {
    ByteReader reader{bytes};
    record.celKind = CelKind{reader.I32()};
    record.mode = reader.I16();
    return ReadCountedList(reader, record.celIds, ReadCelEntry) ? StatusOk : StatusUnsupported;
}
