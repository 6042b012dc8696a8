// Paints with a brush where a monochrome mask is black, and paints frames. The device context
// keeps its colours and its brush.
#pragma once

#include "platform/win32/win32.h"

// The mask is read at the rectangle's own coordinates.
bool PaintColourThroughMaskDC(HDC dc, HDC mask, const RECT& rect, COLORREF colour);
bool PaintBrushThroughMaskDC(HDC dc, HDC mask, const RECT& rect);

// The mask's origin falls on the rectangle's top-left corner.
bool PaintColourThroughMaskBitmap(HDC dc, HBITMAP mask, const RECT& rect, COLORREF colour);
bool PaintBrushThroughMaskBitmap(HDC dc, HBITMAP mask, const RECT& rect);

// Four bars inside the rectangle that do not overlap, so an inverting operation is sound.
void FrameRectPat(HDC dc, const RECT& rect, int sideWidth, int barHeight, DWORD rasterOperation);
