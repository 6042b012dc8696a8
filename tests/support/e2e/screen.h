// The colours that the display shows, read from the X server's own memory and not through Wine, on
// a true-colour display or one with a palette.
#pragma once

#include <string>
#include <vector>

#include "platform/win32/gdi_types.h"

class Screenshot {
public:
    // Takes the part of the screen that lies in the area.
    explicit Screenshot(const RECT& area);

    // The point is counted from the area's top left corner.
    COLORREF At(POINT point) const { return m_pixels.at(point.y * m_size.cx + point.x); }

    SIZE Size() const { return m_size; }
    int Count(COLORREF colour) const;

    bool operator==(const Screenshot&) const = default;

private:
    SIZE m_size{};
    std::vector<COLORREF> m_pixels;
};

COLORREF ScreenPixel(POINT point);

// For a look at what a test sees. The path is the host's, and ends in ".png".
void SaveScreen(const std::string& hostPath);
