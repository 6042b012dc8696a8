// The toolkit's default font.
#pragma once

#include "platform/win32/win32.h"

// Leaves the weight as it is.
inline void InitDefaultLogFont(LOGFONTA& font) {
    constexpr int kHeight = 12;
    const LONG weight = font.lfWeight;
    font = {};
    font.lfHeight = kHeight;
    font.lfWeight = weight;
    lstrcpyA(font.lfFaceName, "Times New Roman");
}
