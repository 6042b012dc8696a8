// Makes a mask of one area of a picture, as a paint program's bucket would fill it.
#pragma once

#include "platform/win32/win32.h"

// Whitens the mask, and draws on it with its pen the pixels within the bounds that have the colour
// of (x, y) and are joined to it by their sides. The mask's device context must hold a monochrome
// bitmap that covers the bounds. A very intricate area may be filled only in part.
//
// `box` encloses the area, with a pixel or two to spare. It is left alone when the seed lies
// outside the bounds, and is all zero when the work cannot be done.
bool SeedFillMask(HDC source, int x, int y, const RECT& bounds, HDC mask, RECT& box);
