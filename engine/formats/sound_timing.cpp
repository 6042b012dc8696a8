#include "engine/formats/sound_timing.h"

Status ReadSoundTiming(ByteView bytes, SoundTiming& timing) {
    ByteReader reader{bytes};
    timing.firstDelay = FirstDelay{reader.U16()};
    timing.firstRange = {reader.I32(), reader.I32()};
    timing.secondRange = {reader.I32(), reader.I32()};
    timing.maxPlays = reader.I16();
    timing.startsLoop = reader.I16() == 1;
    timing.loopSoundId = reader.I16();
    return reader.Ok() ? StatusOk : StatusUnsupported;
}
