#include "framework/tree/drawing.h"

#include "platform/win32/handles.h"
#include "toolkit/cels/graphic.h"
#include "toolkit/core/port.h"
#include "toolkit/gdi/rects.h"
#include "toolkit/graphics/canvas.h"

HDC GetCanvasDC(CMoxCanvas& canvas) {
    const CMoxPort* port = canvas.GetPort();
    return port ? port->GetHDC() : nullptr;
}

ClipScope::ClipScope(CMoxCanvas& canvas, const RECT& rect) : m_saved(GetCanvasDC(canvas)) {
    IntersectClipRect(GetCanvasDC(canvas), rect.left, rect.top, rect.right, rect.bottom);
}

void DrawSolid(CMoxCanvas& canvas, const RECT& rect, COLORREF color) {
    const UniqueBrush brush{CreateSolidBrush(color)};
    FillRect(GetCanvasDC(canvas), &rect, brush.get());
}

void DrawFrames(CMoxCanvas& canvas, const RECT& rect, COLORREF color, int count) {
    const UniqueBrush brush{CreateSolidBrush(color)};
    for (RECT frame = rect; count > 0 && !IsEmpty(frame); frame = Inflated(frame, -1, -1), --count)
        FrameRect(GetCanvasDC(canvas), &frame, brush.get());
}

void DrawCentered(CMoxCanvas& canvas, const RECT& rect, CMoxGraphic& image) {
    RECT placed{};
    CenterRectInRect(rect, image.GetBounds(), placed);
    image.DrawInRect(placed, &canvas);
}
