#include "catalog/page/title_items.h"

#include "catalog/app/prev_app.h"
#include "catalog/page/layout.h"
#include "framework/tree/drawing.h"

namespace {

void DrawHighlightFrame(CMoxCanvas& canvas, const RECT& rect) {
    DrawFrames(canvas, rect, layout::kHighlightColor, layout::kHighlightWidth);
}

void PaintThumbnail(CMoxCanvas& canvas, const RECT& cell, bool highlighted, CMoxGraphic* cel) {
    if (cel)
        DrawCentered(canvas, cell, *cel);
    if (highlighted)
        DrawHighlightFrame(canvas, cell);
}

}  // namespace

void CMoxTitleTextItem::Draw(CMoxCanvas& canvas, const RECT& rect, bool selected) {
    const AppFonts& fonts = GetPrevApp().GetFonts();
    const bool group = m_title.IsGroup();
    const std::string& text = group ? m_title.GetGroupName() : m_title.GetName();
    RECT inner = Inflated(rect, -layout::kTextRowInset.cx, -layout::kTextRowInset.cy);

    HDC dc = GetCanvasDC(canvas);
    const BkModeScope transparent{dc, TRANSPARENT};
    const Selection font{dc, (group ? fonts.font12Bold : fonts.font12).get()};
    DrawTextA(dc, text.c_str(), -1, &inner, DT_SINGLELINE | DT_VCENTER);
    if (selected)
        DrawHighlightFrame(canvas, rect);
}

void CMoxTitlePairItem::Draw(CMoxCanvas& canvas, const RECT& rect, bool selected) {
    if (m_left.IsGroup()) {
        PaintThumbnail(canvas, rect, selected, m_left.GetThumbnail());
        return;
    }
    const LONG middle = (rect.left + rect.right) / 2;
    PaintThumbnail(canvas, {rect.left, rect.top, middle, rect.bottom},
                   selected && m_side == Side::Left, m_left.GetThumbnail());
    if (m_right) {
        PaintThumbnail(canvas, {middle, rect.top, rect.right, rect.bottom},
                       selected && m_side == Side::Right, m_right->GetThumbnail());
    }
}

const CMoxTitle* CMoxTitlePairItem::GetSelectedTitle() const {
    return TitleOn(m_side);
}

bool CMoxTitlePairItem::HasTitle(const CMoxTitle* title) {
    return (title == &m_left && Choose(Side::Left)) || (title == m_right && Choose(Side::Right));
}

bool CMoxTitlePairItem::HitTest(const RECT& row, POINT point) const {
    return TitleOn(SideAt(row, point)) != nullptr;
}

const CMoxTitle* CMoxTitlePairItem::TitleOn(Side side) const {
    if (side == Side::None)
        return nullptr;
    return side == Side::Left ? &m_left : m_right;
}

// The very middle belongs to the right side.
CMoxTitlePairItem::Side CMoxTitlePairItem::SideAt(const RECT& row, POINT point) const {
    return m_left.IsGroup() || point.x - row.left < row.right - point.x ? Side::Left : Side::Right;
}

bool CMoxTitlePairItem::Choose(Side side) {
    if (!TitleOn(side))
        return false;
    m_side = side;
    return true;
}
