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
    COLORREF At(POINT point) const { return pixels_.at(point.y * size_.cx + point.x); }

    SIZE Size() const { return size_; }
    int Count(COLORREF colour) const;

    bool operator==(const Screenshot&) const = default;

private:
    SIZE size_{};
    std::vector<COLORREF> pixels_;
};

COLORREF ScreenPixel(POINT point);

// For a look at what a test sees. The path is the host's, and ends in ".png".
void SaveScreen(const std::string& hostPath);
