#include "toolkit/graphics/canvas.h"

#include <utility>

#include "toolkit/graphics/geometry.h"

int CMoxCanvas::MoveTo(int h, int v) {
    return MoveRectTo(rect_, h, v);
}

bool CMoxCanvas::SetDrawingFlag(bool drawing) {
    return std::exchange(drawing_, drawing);
}

DrawingScope::DrawingScope(CMoxCanvas* canvas)
    : canvas_(canvas), port_(canvas ? canvas->BeginDrawing() : GetCurrentPort()) {}

DrawingScope::~DrawingScope() {
    if (canvas_)
        canvas_->EndDrawing();
}

HDC DrawingScope::DC() const {
    return port_ ? port_->GetHDC() : nullptr;
}
