#include "tests/fuzz/fuzzer.h"
#include "tests/support/engine/records.h"

namespace {

// What is read once must be written and read again as the same record.
template <typename Record>
void FuzzRecord(ByteView input, Status (*read)(ByteView, Record&)) {
    Record record;
    if (Failed(read(input, record)))
        return;
    const Bytes written = Encode(record);
    Require(written.size() <= input.size(), "a record is read only when all of it is there");
    Record again;
    Require(!Failed(read(written, again)) && Encode(again) == written, "no field is lost");
}

Status ReadOneTemplate(ByteView input, ObjectTemplate& record) {
    ByteReader reader{input};
    record = ReadObjectTemplate(reader);
    return reader.Ok() ? StatusOk : StatusUnsupported;
}

}  // namespace

std::vector<Bytes> Seeds() {
    return {
        Encode(ObjectTemplate{.kind = 130, .definitionId = 1}),
        Encode(SpriteRecord{.celListId = 1, .playMode = PlayMode::PingPong}),
        Encode(CelListRecord{.celIds = {1, 2, 3}}),
        Encode(SoundTiming{.firstRange = {1, 5}, .maxPlays = 2}),
        PluginInfoBytes(3, "Harbour"),
    };
}

void Fuzz(ByteView input) {
    FuzzRecord(input, ReadOneTemplate);
    FuzzRecord(input, ReadSpriteRecord);
    FuzzRecord(input, ReadCelListRecord);
    FuzzRecord(input, ReadSoundTiming);
    if (PluginInfo info; !Failed(ReadPluginInfo(input, info)))
        Require(info.name.size() < info.block.size(), "a name lies inside its block");
}
