// Mirrors bitmaps and rows of pixels from left to right.
#pragma once

#include "platform/win32/handles.h"
#include "toolkit/core/memory.h"
#include "toolkit/core/status.h"

// In place. StatusNoMemory unless the bitmap is monochrome and its bits are less than 64 KB.
Status MirrorBitmap(HBITMAP mask);

// Works through two memory device contexts. In place, the second must hold a bitmap that is at
// least as large as this one; otherwise a new bitmap takes this one's place.
Status MirrorDdb(UniqueBitmap& bitmap, HDC first, HDC second, bool inPlace);

// In place; a 24-bit DIB stays as it is. StatusUnsupported unless the bits are all the rows of an
// uncompressed image.
Status MirrorDibRows(const BITMAPINFOHEADER& header, ByteSpan bits);

// These take only the size of the rectangle, and begin with the first pixel of the first row.
// MirrorRowBits is for 1, 2 and 4 bits to a pixel; the others reverse the bytes, the 16-bit words
// or the 32-bit words that hold a row's pixels.
void MirrorRowBits(ByteSpan bits, int stride, int bitsPerPixel, const RECT& rect);
void MirrorRowBytes(ByteSpan bits, int stride, int bitsPerPixel, const RECT& rect);
void MirrorRowWords(ByteSpan bits, int stride, int bitsPerPixel, const RECT& rect);
void MirrorRowDwords(ByteSpan bits, int stride, int bitsPerPixel, const RECT& rect);
