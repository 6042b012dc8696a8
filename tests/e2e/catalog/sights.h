// What a test expects to see. Windows itself reads the pictures and draws the texts, so that no
// code of the program has a say in them.
#pragma once

#include <string>
#include <vector>

#include "tests/support/e2e/screen.h"

struct Picture {
    SIZE size{};
    std::vector<COLORREF> pixels;  // CLR_INVALID where anything may show
};

// A picture, somewhere within an area.
struct Sight {
    std::string name;
    Picture picture;
    RECT area{};

    // The screenshot is of the area.
    bool IsIn(const Screenshot& shot) const;
};

// A BMP file, centred in the area.
Sight PictureIn(const RECT& area, const std::string& path);

// One of the program's own pictures, by its name in catalog/res/bitmaps, without what its mask
// leaves out.
Sight CelAt(POINT corner, const std::string& name);

// The page's background, with nothing on it.
Sight BackgroundIn(const RECT& area);

Sight ColorIn(const RECT& area, COLORREF color);

// One line of black Arial, which is `height` pixels high, on a flat colour.
Sight TextIn(const RECT& area, const std::string& text, int height, int weight, COLORREF paper);
