// Small bitmaps, written and read back as text: one string to a row, one letter to a pixel.
//
//   K black   W white   R red   G green   B blue   Y yellow   ? any other colour
#pragma once

#include <string>

#include "platform/win32/handles.h"
#include "tests/support/toolkit/dibs.h"

using Picture = std::vector<std::string>;

// An 8-bit DIB whose six colours are those of the letters, in the order above.
TestDib DibOf(const Picture& picture);

UniqueBitmap BitmapOf(const Picture& picture);

// A monochrome bitmap, from a picture in K and W.
UniqueBitmap MaskOf(const Picture& picture);

// The bitmap must not be selected into a device context. A null one has no rows.
Picture PictureOf(HBITMAP bitmap);
Picture PictureOf(HDC dc, const RECT& rect);
