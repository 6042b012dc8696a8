// The fonts that the catalog draws with: Arial at three heights in pixels, plain and bold.
#pragma once

#include "platform/win32/handles.h"

struct AppFonts {
    // False as soon as one of them cannot be made.
    bool CreateFonts();

    UniqueFont font14;
    UniqueFont font14Bold;
    UniqueFont font12;
    UniqueFont font12Bold;
    UniqueFont font16;
    UniqueFont font16Bold;
};
