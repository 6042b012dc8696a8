#include "tests/fuzz/round_trip.h"
#include "tests/support/engine/records.h"

namespace {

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
