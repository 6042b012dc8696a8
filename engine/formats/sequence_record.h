// The resource that describes one way for an actor to move: a walk, or a series of timed steps.
#pragma once

#include <vector>

#include "engine/formats/sprite_record.h"
#include "toolkit/core/point.h"

// Any other value means timed steps too.
enum class SequenceKind { Timed, Walk };

struct SequenceParams {
    SequenceKind kind = SequenceKind::Timed;
    int firstFrame = 0;
    int lastFrame = 0;
    PlayMode playMode = PlayMode::Forward;
    int moveInterval = 0;
    int frameInterval = 0;  // of timed steps, the delay of those that name none
};

// As the frame of a walk's step: sound on every frame.
constexpr int kAnyFrame = -1;

// A walk has only one: its stride, its sound, and the frame on which that plays.
struct SequenceStep {
    Point stride{};  // for an actor that faces right and down
    int frame = 0;
    int delay = 0;
    int soundId = 0;  // 0 for none
};

struct SequenceRecord {
    SequenceParams params{};
    int soundTimingId = 0;  // 0 or less for none
    std::vector<SequenceStep> steps{};
};

Status ReadSequenceRecord(ByteView bytes, SequenceRecord& record);
