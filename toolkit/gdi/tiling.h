// Covers a rectangle with copies of a bitmap. The tiles lie on a grid from (0, 0), so areas that
// are covered one after another join up. Every palette may be null.
#pragma once

#include "platform/win32/win32.h"

bool TileBitmap(HDC dc, HBITMAP bitmap, const RECT& rect, HPALETTE palette, DWORD rasterOperation);

// Covers only where the mask, read at the rectangle's own coordinates, is black; all of the
// rectangle when the mask is null.
bool TileBitmapMasked(HDC dc, HBITMAP bitmap, const RECT& rect, HPALETTE palette, HDC mask);

// False when the bitmap resource is missing.
bool TileBitmapResource(HDC dc, const RECT& rect, HMODULE module, int id, HPALETTE palette,
                        DWORD rasterOperation);
bool TileBitmapResourceMasked(HDC dc, const RECT& rect, HMODULE module, int id, HPALETTE palette,
                              HDC mask);
