// The engine's random numbers. They come from the C run time's generator, which the director seeds.
#pragma once

#include <cstdint>

// Between two bounds, given in either order and both included. The distance from the lower bound
// is a signed 16-bit number, so a range of more than 32,768 values also yields results below it.
int RandomInRange(int a, int b);

// Draws from the upper half of the range only.
std::uint16_t RandomInRange16(std::uint16_t a, std::uint16_t b);
