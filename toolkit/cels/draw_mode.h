// How a stage or a cel list wants its cels prepared and drawn.
#pragma once

#include <cstdint>

#include "platform/win32/win32.h"

// Any other number flips nothing.
enum class FlipAxes : std::int16_t { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

struct DrawMode {
    int mode = 2;
    FlipAxes flip = FlipAxes::None;
    DWORD rasterOperation = SRCCOPY;
    double scale = 1.0;

    friend constexpr bool operator==(const DrawMode&, const DrawMode&) = default;
};

inline DrawMode& InitDrawMode(DrawMode& mode) {
    return mode = {};
}
