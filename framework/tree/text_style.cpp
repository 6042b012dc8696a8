#include "framework/tree/text_style.h"

#include <algorithm>

namespace {

UINT HorizontalFormat(HAlign align) {
    switch (align) {
    case HAlign::Center:
        return DT_CENTER;
    case HAlign::Right:
        return DT_RIGHT;
    default:
        return DT_LEFT;
    }
}

UINT VerticalFormat(VAlign align) {
    switch (align) {
    case VAlign::Center:
        return DT_VCENTER;
    case VAlign::Bottom:
        return DT_BOTTOM;
    default:
        return DT_TOP;
    }
}

}  // namespace

CMoxTextStyle::CMoxTextStyle(int width, POINT insets, HAlign hAlign, VAlign vAlign, HFONT font,
                             COLORREF color, bool multiLine)
    : m_whole{width, insets, hAlign, vAlign, font, color, multiLine} {}

HFONT CMoxTextStyle::GetFont(int column) const {
    const HFONT font = Read(column).font;
    return font ? font : static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
}

UINT CMoxTextStyle::GetDrawFormat(int column) const {
    const Look& look = Read(column);
    if (look.multiLine)
        return HorizontalFormat(look.hAlign);
    return HorizontalFormat(look.hAlign) | DT_SINGLELINE | VerticalFormat(look.vAlign);
}

void CMoxTextStyle::SetWidth(int width, int column) {
    if (Look* look = Find(column))
        look->width = width;
}

void CMoxTextStyle::SetInsets(POINT insets, int column) {
    if (Look* look = Find(column))
        look->insets = insets;
}

void CMoxTextStyle::SetHAlign(HAlign align, int column) {
    if (Look* look = Find(column))
        look->hAlign = align;
}

void CMoxTextStyle::SetFont(HFONT font, int column) {
    if (Look* look = Find(column))
        look->font = font;
}

int CMoxTextStyle::GetColumnCount() const {
    return std::max(static_cast<int>(m_columns.size()), 1);
}

void CMoxTextStyle::SetColumnCount(int count) {
    m_columns.clear();
    if (count <= 0)
        return;
    Look column = m_whole;
    column.width /= count;
    m_columns.assign(count, column);
}

bool CMoxTextStyle::HasColumn(int column) const {
    return column >= 0 && column < std::ssize(m_columns);
}

const CMoxTextStyle::Look& CMoxTextStyle::Read(int column) const {
    return HasColumn(column) ? m_columns[column] : m_whole;
}

CMoxTextStyle::Look* CMoxTextStyle::Find(int column) {
    if (HasColumn(column))
        return &m_columns[column];
    return column == kWholeStyle ? &m_whole : nullptr;
}
