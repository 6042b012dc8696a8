// Makes Windows' geometry readable in the message of a failed test.
#pragma once

#include <ostream>

#include "platform/win32/gdi_types.h"

inline void PrintTo(const RECT& rect, std::ostream* out) {
    *out << '(' << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom
         << ')';
}

inline void PrintTo(const POINT& point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(const SIZE& size, std::ostream* out) {
    *out << size.cx << " x " << size.cy;
}
