#include "engine/formats/contact_table.h"

#include "engine/formats/counted_list.h"

namespace {

ContactBox ReadContactBox(ByteReader& reader) {
    return {reader.I16(), reader.I16(), reader.I16(), reader.I16()};
}

bool ReadContactEntry(ByteReader& reader, ContactEntry& entry) {
    reader.Skip(10);
    entry.partnerKind = reader.I32();
    entry.partnerId = reader.I16();
    entry.partnerModule = reader.I16();
    entry.test = static_cast<ContactTest>(reader.I16());
    entry.actorBox = ReadContactBox(reader);
    reader.Skip(6);
    const bool usesPartnerBox = reader.I16() != 0;
    const ContactBox partnerBox = ReadContactBox(reader);
    if (usesPartnerBox)
        entry.partnerBox = partnerBox;
    entry.horizontalFacing = static_cast<FacingCondition>(reader.I16());
    entry.verticalFacing = static_cast<FacingCondition>(reader.I16());
    return true;
}

}  // namespace

Status ReadContactTable(ByteView bytes, ContactTable& table) {
    ByteReader reader{bytes};
    reader.Skip(2);
    return ReadCountedList(reader, table, ReadContactEntry) ? StatusOk : StatusUnsupported;
}
