// Rectangles and points in the toolkit's manner: changed in place, and with the vertical first
// where a point is tested.
#pragma once

#include "platform/win32/gdi_types.h"
#include "toolkit/core/point.h"

// Leaves `common` as it was when the two do not overlap.
constexpr bool IntersectRects(RECT& common, const RECT& a, const RECT& b) {
    const RECT overlap = Intersection(a, b);
    if (IsEmpty(overlap))
        return false;
    common = overlap;
    return true;
}

constexpr bool PointInRect(const RECT& rect, int v, int h) {
    return Contains(rect, {h, v});
}

constexpr void OffsetRectBy(RECT& rect, int dh, int dv) {
    rect = Moved(rect, dh, dv);
}

// Keeps the size, and returns how far the rectangle moved to the right.
constexpr int MoveRectTo(RECT& rect, int h, int v) {
    const int distance = h - rect.left;
    rect = RectAt({h, v}, RectSize(rect));
    return distance;
}

constexpr Point MakePoint(int h, int v) {
    return {v, h};
}
