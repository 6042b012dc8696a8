// Draws and expands RLE8 images. Each routine answers false for a source that is not one.
#pragma once

#include "toolkit/blit/surfaces.h"

// Draws a part of the image, at its own size, on a bottom-up 8-bit target.
bool DrawRle8(const BlitTarget& target, POINT to, const BlitSource& source, const RECT& from,
              int key);

// Expands into the rows of an uncompressed DIB. Bytes that no code reaches keep their values.
bool DecodeRle8(const BlitSource& source, ByteSpan rows);

// Also gives the box around the pixels that the data paints, in lines from the first one encoded.
bool DecodeRle8Bounded(const BlitSource& source, ByteSpan rows, RECT& painted);
