// Reads and writes the pixels of a canvas. Positions are in canvas coordinates.
#pragma once

#include "tests/support/toolkit/pictures.h"
#include "toolkit/graphics/canvas.h"

COLORREF PixelOf(CMoxCanvas& canvas, int x, int y);
Picture PictureOf(CMoxCanvas& canvas);
Picture PictureOf(CMoxCanvas& canvas, const RECT& rect);

// From the canvas's top left corner.
void Paint(CMoxCanvas& canvas, const Picture& picture);

// The palette indices of a whole 8-bit DIB canvas, the top row first.
Pixels IndicesOf(const CMoxCanvas& canvas);
void FillIndices(CMoxCanvas& canvas, std::uint8_t index);
