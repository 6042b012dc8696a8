// Tests and measurements on masks: monochrome bitmaps that are black where a shape is.
//
// Apart from the first two, these take only monochrome bitmaps whose bits are less than 64 KB, and
// treat any other as having no black in it.
#pragma once

#include "platform/formats/byte_reader.h"
#include "platform/win32/win32.h"

// White outside the bitmap, and for a null one.
COLORREF GetBitmapPixel(int x, int y, HBITMAP bitmap);

// Whether the pixel is anything but white.
bool BitmapHitTest(int x, int y, HBITMAP bitmap);

// A null area is the whole mask. A caller that has the mask's bits already may pass them.
bool MaskHasBlack(HBITMAP mask, const RECT* area = nullptr, ByteView bits = {});

// The box around the black pixels, widened to multiples of 16 columns as far as the mask reaches.
RECT MaskBounds(HBITMAP mask);

// Turns the inside of every shape white. The outline is one pixel wide, but with a mode above 1 it
// is two pixels wide at the left and the right.
void MaskOutline(HBITMAP mask, int mode);
