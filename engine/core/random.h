// The engine's random numbers. They come from the C run time's generator, which the director seeds.
#pragma once

#include <cstdint>

#include "engine/formats/sound_timing.h"

// Between two bounds, given in either order and both included, and one above the larger bound
// for the largest draw of the generator alone. The distance from the lower bound is a signed
// 16-bit number, so a range of more than 32,768 values also yields results below it.
int RandomInRange(int a, int b);

// Draws from the upper half of the range only.
std::uint16_t RandomInRange16(std::uint16_t a, std::uint16_t b);

// The value that Ticks will have after a delay of some length within the range.
std::uint32_t RandomTimeAhead(const TickRange& delay);

// From 1 to 100, or 101 for the largest draw.
inline int RandomPercent() {
    return RandomInRange(1, 100);
}
