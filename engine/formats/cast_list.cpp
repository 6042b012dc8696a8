#include "engine/formats/cast_list.h"

#include "engine/formats/counted_list.h"

Status ReadCastList(ByteView bytes, CastList& list) {
    ByteReader reader{bytes};
    const auto readTemplate = [](ByteReader& from, ObjectTemplate& record) {
        record = ReadObjectTemplate(from);
        return true;
    };
    return ReadCountedList(reader, list, readTemplate) ? StatusOk : StatusUnsupported;
}
