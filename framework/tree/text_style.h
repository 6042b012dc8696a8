// How lines of text look. A style may be split into columns, each with a style of its own.
#pragma once

#include <vector>

#include "platform/win32/gdi_types.h"

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

// Given a column that does not exist, a getter reads the whole style and a setter does nothing.
class CMoxTextStyle {
public:
    static constexpr int kWholeStyle = -1;

    CMoxTextStyle() = default;
    // The style borrows its font; null stands for the system's.
    CMoxTextStyle(int width, POINT insets, HAlign hAlign, VAlign vAlign, HFONT font, COLORREF color,
                  bool multiLine);

    int GetWidth(int column = kWholeStyle) const { return Read(column).width; }
    POINT GetInsets(int column = kWholeStyle) const { return Read(column).insets; }
    HAlign GetHAlign(int column = kWholeStyle) const { return Read(column).hAlign; }
    VAlign GetVAlign(int column = kWholeStyle) const { return Read(column).vAlign; }
    COLORREF GetColor(int column = kWholeStyle) const { return Read(column).color; }
    bool GetMultiLine(int column = kWholeStyle) const { return Read(column).multiLine; }
    // Never null.
    HFONT GetFont(int column = kWholeStyle) const;
    // The flags for DrawText.
    UINT GetDrawFormat(int column = kWholeStyle) const;

    void SetWidth(int width, int column = kWholeStyle);
    void SetInsets(POINT insets, int column = kWholeStyle);
    void SetHAlign(HAlign align, int column = kWholeStyle);
    void SetFont(HFONT font, int column = kWholeStyle);

    // At least 1: a style that is not split is its own one column.
    int GetColumnCount() const;
    // The new columns look like the whole style and share its width evenly.
    void SetColumnCount(int count);

private:
    struct Look {
        int width = 0;
        POINT insets{};
        HAlign hAlign = HAlign::Left;
        VAlign vAlign = VAlign::Center;
        HFONT font = nullptr;
        COLORREF color = kBlack;
        bool multiLine = false;
    };

    bool HasColumn(int column) const;
    const Look& Read(int column) const;
    Look* Find(int column);

    Look m_whole;
    std::vector<Look> m_columns;
};
