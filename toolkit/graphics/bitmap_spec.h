// What it takes to make a bitmap, for those who want its size before they make it.
#pragma once

#include <cstdint>
#include <memory>

#include "toolkit/graphics/offscreen_canvas.h"

struct BitmapSpec {
    int depth = 0;
    RECT rect{};
    CMoxPalette* palette = nullptr;
};

inline void ClearBitmapSpec(BitmapSpec& spec) {
    spec = {};
}

// The bytes of an uncompressed bitmap's pixels. When its rows would be too long the answer is 0,
// which is then stored through `refused` too.
std::int64_t DibByteSize(const BitmapSpec& spec, int* refused = nullptr);

// Monochrome for a depth of 1, and otherwise like the screen. Null on failure.
Status MakeBitmapSpecCanvas(const BitmapSpec& spec, std::unique_ptr<CMoxOffscreenCanvas>& canvas);
