// Measures that resources give relative to a member's box.
#pragma once

#include "engine/formats/definitions.h"

// Truncated toward zero.
constexpr int PercentOf(int percent, int length) {
    return static_cast<int>(percent / 100.0 * length);
}

// On one axis of the stage, with both ends included.
struct StageRange {
    int min = 0;
    int max = 0;
};

// `origin` and `length` are those of the box on the range's axis.
constexpr StageRange OnStage(const AxisRange& range, int origin, int length) {
    if (range.inPixels)
        return {origin + range.min, origin + range.max};
    return {origin + PercentOf(range.min, length), origin + PercentOf(range.max, length)};
}
