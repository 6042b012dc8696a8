// A list item that is one line of text, split into its style's columns at TAB characters.
#pragma once

#include <string>
#include <string_view>

#include "framework/tree/list_item.h"

class CMoxTextStyle;

class CMoxTextItem : public CMoxListItem {
public:
    // Borrows the style, which may be null.
    CMoxTextItem(const CMoxTextStyle* style, std::string_view text)
        : m_style(style), m_text(text) {}

    const std::string& GetText() const { return m_text; }

    void Draw(CMoxCanvas& canvas, const RECT& rect, bool selected) override;

private:
    void DrawColumn(HDC dc, int column, std::string_view text, const RECT& rect) const;

    const CMoxTextStyle* m_style;
    std::string m_text;
};
