// The drawing on a canvas that parts and list items have in common, in page coordinates.
#pragma once

#include "platform/win32/scopes.h"

class CMoxCanvas;
class CMoxGraphic;

HDC GetCanvasDC(CMoxCanvas& canvas);

// Keeps all drawing on a canvas inside a rectangle, and inside that of any scope around it. At its
// end it also undoes what has been selected into the canvas's device context or set on it.
class ClipScope : Pinned {
public:
    ClipScope(CMoxCanvas& canvas, const RECT& rect);

private:
    SavedDC m_saved;
};

void DrawSolid(CMoxCanvas& canvas, const RECT& rect, COLORREF color);

// Nested frames of one pixel each, from the rectangle's edge inward.
void DrawFrames(CMoxCanvas& canvas, const RECT& rect, COLORREF color, int count);

// At its own size, even when that is larger than the rectangle.
void DrawCentered(CMoxCanvas& canvas, const RECT& rect, CMoxGraphic& image);
