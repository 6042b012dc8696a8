// Places one rectangle in another. RectWidth and RectHeight come with platform/win32/gdi_types.h.
#pragma once

#include "platform/win32/gdi_types.h"

enum class FitMode {
    Center,   // keeps the size
    Scale,    // keeps the proportions, as large as fits, and centres
    Stretch,  // fills the area
};

constexpr void SetRectSorted(RECT& rect, int x1, int y1, int x2, int y2) {
    rect = {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

// The result has the size of the inner rectangle, and may be written to it.
constexpr void CenterRectInRect(const RECT& outer, const RECT& inner, RECT& out) {
    const POINT origin{outer.left + (RectWidth(outer) - RectWidth(inner)) / 2,
                       outer.top + (RectHeight(outer) - RectHeight(inner)) / 2};
    out = RectAt(origin, RectSize(inner));
}

// Writes nothing when either rectangle is empty.
void FitRect(FitMode mode, const RECT& source, const RECT& area, RECT& out);
