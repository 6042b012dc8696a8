// Changes one bit of a word of flags. Bits count from 0, the least significant.
#pragma once

#include <cstdint>

constexpr std::uint32_t ToggleBit(std::uint32_t value, int bit) {
    return value ^ 1U << bit;
}

constexpr std::uint32_t SetBitTo(std::uint32_t value, int bit, bool on) {
    return on ? value | 1U << bit : value & ~(1U << bit);
}
