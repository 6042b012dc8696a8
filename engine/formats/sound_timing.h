// The resource that spaces and limits the sounds of an animation sequence or a transition.
#pragma once

#include "platform/formats/byte_reader.h"
#include "toolkit/core/status.h"

// The bounds, in either order, between which a delay is drawn.
struct TickRange {
    int min = 0;
    int max = 0;
};

// Records may hold other values. Sequences take those for FirstRange; transitions take all but
// FirstRange for SecondRange.
enum class FirstDelay { FirstRange, SecondRange, None };

struct SoundTiming {
    FirstDelay firstDelay = FirstDelay::FirstRange;
    TickRange firstRange{};
    TickRange secondRange{};  // between one sound and the next
    int maxPlays = 0;         // 0 or less: no limit
    bool startsLoop = false;
    int loopSoundId = 0;
};

Status ReadSoundTiming(ByteView bytes, SoundTiming& timing);
