// Copies and draws device-dependent bitmaps. Every palette may be null; a failed copy gives null.
#pragma once

#include "platform/win32/gdi_types.h"
#include "platform/win32/handles.h"

// All zero for a handle that is no bitmap.
BITMAP DescribeBitmap(HBITMAP bitmap);
RECT BitmapRect(HBITMAP bitmap);

UniqueBitmap CropBitmap(HBITMAP bitmap, const RECT& rect, HPALETTE palette);
UniqueBitmap CopyBitmap(HBITMAP bitmap, HPALETTE palette);

// The whole bitmap, stretched to the rectangle's size.
UniqueBitmap StretchBitmapCopy(HBITMAP bitmap, const RECT& rect, HPALETTE palette);

// The position is in the device context's logical units; the bitmap keeps its size in pixels.
bool DrawBitmapAt(HDC dc, HBITMAP bitmap, int x, int y, HPALETTE palette, DWORD rasterOperation);
