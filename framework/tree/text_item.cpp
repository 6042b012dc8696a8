#include "framework/tree/text_item.h"

#include <algorithm>

#include "framework/tree/drawing.h"
#include "framework/tree/text_style.h"

namespace {

void DrawLine(HDC dc, std::string_view text, RECT rect, UINT format) {
    DrawTextA(dc, text.data(), static_cast<int>(text.size()), &rect, format);
}

}  // namespace

void CMoxTextItem::Draw(CMoxCanvas& canvas, const RECT& rect, bool /*selected*/) {
    const HDC dc = GetCanvasDC(canvas);
    SetBkMode(dc, TRANSPARENT);
    if (!m_style) {
        DrawLine(dc, m_text, rect, DT_SINGLELINE | DT_VCENTER);
        return;
    }

    const int lastColumn = m_style->GetColumnCount() - 1;
    std::string_view rest = m_text;
    RECT cell = rect;
    for (int column = 0; column <= lastColumn && !rest.empty(); ++column) {
        const std::string_view text = column < lastColumn ? rest.substr(0, rest.find('\t')) : rest;
        cell.right = cell.left + m_style->GetWidth(column);
        DrawColumn(dc, column, text, cell);
        cell.left = cell.right;
        rest.remove_prefix(std::min(text.size() + 1, rest.size()));
    }
}

void CMoxTextItem::DrawColumn(HDC dc, int column, std::string_view text, const RECT& rect) const {
    const Selection font{dc, m_style->GetFont(column)};
    const TextColorScope color{dc, m_style->GetColor(column)};
    const POINT insets = m_style->GetInsets(column);
    DrawLine(dc, text, Inflated(rect, -insets.x, -insets.y), m_style->GetDrawFormat(column));
}
