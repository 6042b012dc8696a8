// The two ends of a software blit. Rectangles on either count from the image's top left corner,
// whichever way its rows are stored.
#pragma once

#include <limits>

#include "platform/win32/gdi_types.h"
#include "toolkit/core/memory.h"

struct BlitSource {
    const BITMAPINFOHEADER& header;
    ByteView bits;
};

struct BlitTarget {
    const BITMAPINFOHEADER& header;
    ByteSpan bits;

    // No pixel outside is written; those inside get what they would get without a clip.
    RECT clip{0, 0, std::numeric_limits<LONG>::max(), std::numeric_limits<LONG>::max()};
};

// A source pixel that equals the key is not drawn. Only the values of a byte can be keys.
constexpr int kNoKey = -1;

constexpr bool IsKey(int key) {
    return key >= 0 && key <= std::numeric_limits<std::uint8_t>::max();
}
