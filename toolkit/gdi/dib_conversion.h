// Turns packed DIBs into device-dependent bitmaps (DDBs) and back, and draws them. Every palette
// may be null. Bytes that are no sound DIB give null.
#pragma once

#include "platform/formats/byte_reader.h"
#include "platform/win32/handles.h"

// Without a device context the bitmap is made for the screen. BI_BITFIELDS is refused.
UniqueBitmap DibToDdb(ByteView dib, HPALETTE palette, HDC dc = nullptr);
UniqueBitmap DibHandleToDdb(HGLOBAL block, HPALETTE palette, HDC dc = nullptr);

// A new moveable block. Only bitmaps of 4 and 8 bits can be compressed.
UniqueGlobal DdbToDib(HBITMAP bitmap, HPALETTE palette, bool compress);

// A null rectangle takes the whole bitmap.
UniqueGlobal DdbRectToDib(HBITMAP bitmap, const RECT* rect, HPALETTE palette, bool compress);

// Without a palette the DIB's own colours are selected. Returns the number of scan lines drawn.
int DrawDib(HDC dc, const RECT& destination, HGLOBAL block, const RECT& source, HPALETTE palette);
