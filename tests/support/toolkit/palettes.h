// Builds the bytes of palette resources. It needs nothing of Windows.
#pragma once

#include "tests/support/bytes.h"
#include "toolkit/formats/palette_format.h"

using Colors = std::vector<ColorEntry>;

// Colours that all differ. As in a program's palette, entry 0 is white and entry 255 black.
inline Colors TestColors(int count = kMaxColors) {
    Colors colors;
    for (int i = 0; i < count; ++i) {
        const int n = kMaxColors - 1 - i;
        const auto spread = [n](int factor) {
            return static_cast<std::uint8_t>(n == 255 ? 255 : n * factor);
        };
        colors.push_back({spread(1), spread(37), spread(101)});
    }
    return colors;
}

inline Bytes RawPalette(const Colors& colors, int version = kPaletteVersion) {
    Bytes bytes = Bytes{}.I16(version, colors.size());
    for (const ColorEntry color : colors)
        bytes.U8(color.red, color.green, color.blue, color.flags);
    return bytes;
}

inline Bytes RiffPalette(const Colors& colors = TestColors(), int version = kPaletteVersion) {
    return Bytes{}.Chunk("RIFF", Bytes{}.Text("PAL ").Chunk("data", RawPalette(colors, version)));
}
