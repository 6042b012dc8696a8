// The catalog's page as its user knows it: where to click, and what shows where. Positions are on
// the page.
#pragma once

#include <string>

#include "tests/e2e/catalog/sights.h"
#include "tests/support/files.h"

constexpr SIZE kPageSize{640, 480};

constexpr POINT kLogo{40, 22};
constexpr POINT kVantrel{40, 125};
constexpr POINT kKeyboard{40, 184};
constexpr POINT kInteractive{40, 243};
constexpr POINT kListBack{303, 73};
constexpr POINT kListForward{303, 98};
constexpr POINT kDescriptionBack{330, 350};
constexpr POINT kDescriptionForward{330, 377};
constexpr POINT kVideoButton{568, 323};
constexpr POINT kQuit{596, 471};
constexpr POINT kNowhere{10, 400};

constexpr RECT kListArea{82, 70, 284, 414};
constexpr RECT kListArrowsArea{290, 62, 320, 110};
constexpr RECT kPictureArea{324, 0, 640, 300};
constexpr RECT kVideoArea{317, 30, 637, 270};
constexpr RECT kVideoButtonArea{548, 302, 589, 338};
constexpr RECT kPriceArea{351, 308, 540, 332};
constexpr RECT kDescriptionArea{351, 360, 630, 456};
constexpr RECT kOrderArea{30, 416, 330, 460};

constexpr COLORREF kCard = RGB(255, 250, 238);
constexpr COLORREF kHighlight = RGB(127, 31, 255);

// The list shows four rows, counted from 0. A group has a whole row, and a title half of one.
constexpr RECT Row(int row) {
    return RectAt({kListArea.left, kListArea.top + row * 86}, {202, 86});
}

constexpr RECT LeftOf(int row) {
    return RectAt({Row(row).left, Row(row).top}, {101, 86});
}

constexpr RECT RightOf(int row) {
    return Moved(LeftOf(row), 101, 0);
}

// The sample's titles go by the names of their files.
inline Sight Thumbnail(const std::string& title, const RECT& cell) {
    return PictureIn(cell, SourcePath("sample/TITLES/CONTENT/THUMBS/" + title + ".BMP"));
}

inline Sight PictureOf(const std::string& title) {
    return PictureIn(kPictureArea, SourcePath("sample/TITLES/CONTENT/PICTURES/" + title + ".BMP"));
}

inline Sight Highlight(const RECT& cell) {
    return ColorIn({cell.left, cell.top, cell.right, cell.top + 2}, kHighlight);
}

inline Sight Name(const std::string& text) {
    return TextIn({351, 338, 631, 362}, text, 14, FW_BOLD, kCard);
}

inline Sight Price(const std::string& text) {
    return TextIn(kPriceArea, text, 16, FW_BOLD, kCard);
}

// The first words of the description's first visible line.
inline Sight Description(const std::string& text) {
    return TextIn({351, 359, 630, 377}, text, 12, FW_BOLD, kCard);
}

// The looks are "normal", "checked", "hot" and "pressed".
inline Sight VantrelButton(const std::string& look) {
    return CelAt({0, 89}, "vantrel_" + look);
}

inline Sight KeyboardButton(const std::string& look) {
    return CelAt({0, 159}, "keyboard_" + look);
}

inline Sight InteractiveButton(const std::string& look) {
    return CelAt({0, 216}, "interactive_" + look);
}

inline Sight VideoButton(const std::string& look) {
    return CelAt({548, 301}, "video_" + look);
}

inline Sight Heading(const std::string& category) {
    return CelAt({86, 0}, category + "_heading");
}
