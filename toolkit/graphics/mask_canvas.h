// An offscreen canvas on a monochrome bitmap.
#pragma once

#include "toolkit/graphics/offscreen_canvas.h"

class CMoxMaskCanvas : public CMoxOffscreenCanvas {
public:
    Status Create(const RECT& rect) { return CMoxOffscreenCanvas::Create(rect, nullptr, 1); }
    Status Wrap(HBITMAP bitmap) { return CMoxOffscreenCanvas::Wrap(bitmap, nullptr); }
};
