// One colour of a palette or of a DIB's colour table.
#pragma once

#include <cstdint>

// As many colours as an 8-bit pixel can tell apart.
constexpr int kMaxColors = 256;

struct ColorEntry {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t flags = 0;  // PC_RESERVED and its like; only palettes have them.

    friend constexpr bool operator==(ColorEntry, ColorEntry) = default;
};
