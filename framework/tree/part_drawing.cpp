// How a part asks to be repainted, and the passes that paint it.
#include "framework/host/window.h"
#include "framework/tree/drawing.h"
#include "framework/tree/effect.h"
#include "framework/tree/part.h"
#include "toolkit/cels/graphic.h"
#include "toolkit/graphics/canvas.h"

RECT CMoxPart::GetDrawRect() const {
    return GetAbsoluteRect();
}

void CMoxPart::Invalidate(Layers layers) {
    if (IsOnScreen())
        InvalidateArea(GetDrawRect(), layers);
}

// Children may reach beyond their parent.
void CMoxPart::InvalidateTree() {
    Invalidate(Layers::WithBackground);
    for (const auto& child : m_children) {
        if (child->m_visible)
            child->InvalidateTree();
    }
}

void CMoxPart::InvalidateArea(const RECT& rect, Layers layers) {
    if (CMoxWindow* window = GetPageWindow())
        window->InvalidateLayers(&rect, layers);
}

void CMoxPart::UpdateNow() {
    if (CMoxWindow* window = GetPageWindow())
        window->UpdateNow();
}

void CMoxPart::DrawBackgroundTree(CMoxCanvas& canvas, const RECT& clip) {
    if (!m_visible)
        return;
    RunPass(&CMoxPart::DrawBackground, canvas, clip);
    for (const auto& child : m_children)
        child->DrawBackgroundTree(canvas, clip);
}

void CMoxPart::DrawTree(CMoxCanvas& canvas, const RECT& clip) {
    if (!m_visible)
        return;
    RunPass(&CMoxPart::Draw, canvas, clip);
    for (const auto& child : m_children)
        child->DrawTree(canvas, clip);
    RunPass(&CMoxPart::DrawOver, canvas, clip);
}

// A pixel must come out the same whichever rectangle is being repainted. So a part can neither
// touch one that it would not be asked to draw again, nor leave settings behind for the next part.
void CMoxPart::RunPass(Pass pass, CMoxCanvas& canvas, const RECT& clip) {
    const RECT area = Intersection(GetDrawRect(), clip);
    if (IsEmpty(area))
        return;
    const ClipScope clipped{canvas, area};
    (this->*pass)(canvas, clip);
}

void CMoxPart::DrawBackground(CMoxCanvas& canvas, const RECT& clip) {
    const CMoxFill& fill = m_info->fill;
    switch (fill.GetKind()) {
    case CMoxFill::Kind::None:
        break;
    case CMoxFill::Kind::Solid:
        DrawSolid(canvas, Intersection(GetAbsoluteRect(), clip), fill.GetColor());
        break;
    case CMoxFill::Kind::Frame:
        DrawFrames(canvas, GetAbsoluteRect(), fill.GetColor(), fill.GetFrameCount());
        break;
    case CMoxFill::Kind::Image:
        DrawImage(canvas, clip, fill.GetImage());
        break;
    case CMoxFill::Kind::Cel:
        DrawImage(canvas, clip, m_fillCel.Get(fill.GetResRef(), canvas.GetDepth()));
        break;
    }
}

void CMoxPart::Draw(CMoxCanvas&, const RECT&) {}

void CMoxPart::DrawOver(CMoxCanvas&, const RECT&) {}

void CMoxPart::DrawImage(CMoxCanvas& canvas, const RECT& clip, CMoxGraphic* image,
                         POINT offset) const {
    if (!image)
        return;
    const RECT placed = Moved(RectAt(m_origin, RectSize(image->GetBounds())), offset.x, offset.y);
    const RECT destination = Intersection(placed, clip);
    if (IsEmpty(destination))
        return;
    const RECT source = Moved(destination, -placed.left, -placed.top);
    std::ignore = image->Draw(destination, &source, &canvas);
}

void CMoxPart::SetEffects(std::unique_ptr<CMoxEffect> show, std::unique_ptr<CMoxEffect> hide) {
    m_showEffect = std::move(show);
    m_hideEffect = std::move(hide);
}

void CMoxPart::ShowWithEffect(CMoxCanvas& target, CMoxCanvas& work) {
    if (!m_showEffect)
        return;
    const RECT rect = GetAbsoluteRect();
    DrawBackgroundTree(work, rect);
    DrawTree(work, rect);
    RunEffect(*m_showEffect, target, work, rect);
}

void CMoxPart::HideWithEffect(CMoxCanvas& target, CMoxCanvas& work) {
    if (!m_hideEffect)
        return;
    work.FillPortRect(nullptr, BLACKNESS);
    RunEffect(*m_hideEffect, target, work, GetAbsoluteRect());
}
