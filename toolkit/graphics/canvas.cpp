#include "toolkit/graphics/canvas.h"

#include <utility>

#include "toolkit/graphics/geometry.h"

int CMoxCanvas::MoveTo(int h, int v) {
    return MoveRectTo(m_rect, h, v);
}

bool CMoxCanvas::SetDrawingFlag(bool drawing) {
    return std::exchange(m_drawing, drawing);
}

DrawingScope::DrawingScope(CMoxCanvas* canvas)
    : m_canvas(canvas), m_port(canvas ? canvas->BeginDrawing() : GetCurrentPort()) {}

DrawingScope::~DrawingScope() {
    if (m_canvas)
        m_canvas->EndDrawing();
}

HDC DrawingScope::DC() const {
    return m_port ? m_port->GetHDC() : nullptr;
}
