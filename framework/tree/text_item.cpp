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
    if (!style_) {
        DrawLine(dc, text_, rect, DT_SINGLELINE | DT_VCENTER);
        return;
    }

    const int lastColumn = style_->GetColumnCount() - 1;
    std::string_view rest = text_;
    RECT cell = rect;
    for (int column = 0; column <= lastColumn && !rest.empty(); ++column) {
        const std::string_view text = column < lastColumn ? rest.substr(0, rest.find('\t')) : rest;
        cell.right = cell.left + style_->GetWidth(column);
        DrawColumn(dc, column, text, cell);
        cell.left = cell.right;
        rest.remove_prefix(std::min(text.size() + 1, rest.size()));
    }
}

void CMoxTextItem::DrawColumn(HDC dc, int column, std::string_view text, const RECT& rect) const {
    const Selection font{dc, style_->GetFont(column)};
    const TextColorScope color{dc, style_->GetColor(column)};
    const POINT insets = style_->GetInsets(column);
    DrawLine(dc, text, Inflated(rect, -insets.x, -insets.y), style_->GetDrawFormat(column));
}
