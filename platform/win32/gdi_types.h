// What Windows' rectangles, points and colours lack to be used as values.
#pragma once

#include <algorithm>

#include "platform/win32/win32.h"

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

constexpr bool operator==(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

constexpr bool operator==(const POINT& a, const POINT& b) {
    return a.x == b.x && a.y == b.y;
}

constexpr bool operator==(const SIZE& a, const SIZE& b) {
    return a.cx == b.cx && a.cy == b.cy;
}

constexpr int RectWidth(const RECT& rect) {
    return rect.right - rect.left;
}

constexpr int RectHeight(const RECT& rect) {
    return rect.bottom - rect.top;
}

constexpr SIZE RectSize(const RECT& rect) {
    return {RectWidth(rect), RectHeight(rect)};
}

constexpr POINT CentreOf(const RECT& rect) {
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

constexpr RECT RectAt(POINT origin, SIZE size) {
    return {origin.x, origin.y, origin.x + size.cx, origin.y + size.cy};
}

constexpr RECT Moved(const RECT& rect, int dx, int dy) {
    return {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

constexpr RECT Inflated(const RECT& rect, int dx, int dy) {
    return {rect.left - dx, rect.top - dy, rect.right + dx, rect.bottom + dy};
}

constexpr bool IsEmpty(const RECT& rect) {
    return rect.right <= rect.left || rect.bottom <= rect.top;
}

// The right and bottom edges lie outside.
constexpr bool Contains(const RECT& rect, POINT point) {
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top &&
           point.y < rect.bottom;
}

// Every point of the inner one lies in the outer one. An empty rectangle lies in any.
constexpr bool Encloses(const RECT& outer, const RECT& inner) {
    return IsEmpty(inner) || (inner.left >= outer.left && inner.top >= outer.top &&
                              inner.right <= outer.right && inner.bottom <= outer.bottom);
}

// All zero when the two do not overlap.
constexpr RECT Intersection(const RECT& a, const RECT& b) {
    const RECT common{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                      std::min(a.bottom, b.bottom)};
    return IsEmpty(common) ? RECT{} : common;
}

// The smallest rectangle around both; an empty one does not count.
constexpr RECT Union(const RECT& a, const RECT& b) {
    if (IsEmpty(a))
        return IsEmpty(b) ? RECT{} : b;
    if (IsEmpty(b))
        return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}
