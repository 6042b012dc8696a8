// Where everything lies on the catalog's pages, and which resources it shows and plays. The
// pictures in art/page are drawn to these rectangles, and catalog/res/catalog.rc gives the ids.
//
//   +---------+-----------------+--------------------------+
//   | credits | indicator       |                          |
//   |         | product         |  picture, intro video    |
//   | cate-   +--------------+--+  or title video          |
//   | gories  |              |^v|                          |
//   |         | titles list  |  +--------------------------+
//   |         |              |  |  price, estimated  video |
//   |         |              |^v|  name                    |
//   +---------+--------------+  |  description             |
//   |          order            |                     quit |
//   +---------------------------+--------------------------+
#pragma once

#include <array>

#include "platform/win32/gdi_types.h"

// A rectangle is {left, top, right, bottom} on the page, unless another parent is named.
namespace layout {

struct Area {
    const char* name;
    RECT rect;
};

struct Text {
    const char* name;
    RECT rect;
    int lineHeight;
};

struct Button {
    const char* name;
    RECT rect;
    int firstCel;     // the checked, hot and pressed cels follow it
    int hitMask = 0;  // a bitmap of the shape that answers the mouse; 0 for the cel's own shape
};

struct Category {
    Button button;  // its name is the word to look for in a title's CATEGORIES
    int clickSound;
    int headingCel;
};

// The Preview page
constexpr const char* kPageName = "Preview";
constexpr int kBackgroundCel = 13000;

// The categories. Their buttons lie in kCategories, and their headings show in kIndicator.
constexpr Area kCategories{"Categories", {0, 89, 251, 269}};
constexpr std::array<Category, 3> kCategoryButtons{{
    {{"VANTREL", {0, 0, 248, 62}, 13110, 13119}, 13111, 13150},
    {{"KEYBOARD", {0, 70, 254, 129}, 13120, 13129}, 13112, 13151},
    {{"INTERACTIVE", {0, 127, 251, 180}, 13130, 13139}, 13113, 13152},
}};
constexpr int kCategoryEnterSound = 13110;
constexpr Area kIndicator{"Indicator", {86, 0, 289, 28}};
constexpr Text kProduct{"Product", {94, 28, 312, 44}, 16};

// The list of titles. Its arrows are placed from its corner.
constexpr Area kTitlesList{"TitlesList", {82, 70, 284, 414}};
constexpr Button kTitlesBack{"TitlesBack", {210, -8, 255, 20}, 13220, 13229};
constexpr Button kTitlesForward{"TitlesFwd", {208, 15, 247, 40}, 13230, 13239};
constexpr int kTextRows = 14;
constexpr int kThumbnailRows = 4;
constexpr SIZE kTextRowInset{2, 4};
constexpr COLORREF kHighlightColor = PALETTERGB(127, 31, 255);
constexpr int kHighlightWidth = 2;
constexpr int kFirstTitleSound = 13500;
constexpr int kTitleSoundCount = 6;

// The chosen title. The price is made as wide as its text, and the note moves along behind it.
constexpr Area kPicture{"Picture", {324, 0, 640, 300}};
constexpr Text kPrice{"PriceText", {351, 310, 415, 330}, 24};
constexpr Text kEstimated{"Estimated", {420, 310, 530, 330}, 24};
constexpr int kEstimatedGap = 4;
constexpr UINT kEstimatedString = 1004;
constexpr Text kName{"NameText", {351, 338, 631, 362}, 16};

// Its description. The arrows are placed from its corner.
constexpr Text kDescription{"DescText", {351, 360, 630, 456}, 16};
constexpr Button kDescriptionBack{"DescBack", {-41, -22, 1, 7}, 13240, 13249};
constexpr Button kDescriptionForward{"DescFwd", {-41, 4, 0, 30}, 13250, 13259};

// Its video, which plays in a window inside a painted frame.
constexpr Area kVideo{"Video", {313, 0, 640, 302}};
constexpr int kVideoFrameCel = 13050;
constexpr RECT kVideoWindowInFrame{4, 30, 324, 270};
constexpr Button kVideoButton{"Video", {548, 301, 589, 341}, 13210, 13219};
constexpr int kBlinkCel = 13211;

// The rest. The credits button is a spot of the background, and loads no cel.
constexpr Area kIntroVideo{"IntroVideo", {324, 0, 640, 300}};
constexpr Text kOrder{"Order", {30, 416, 330, 460}, 20};
constexpr Button kCreditsButton{"CreditsBtn", {20, 3, 60, 41}, 1};
constexpr Button kQuitButton{"QuitBtn", {575, 463, 618, 480}, 1030};

// The page of the uninstall prompt
constexpr Area kDeletePage{"DeletePreview", {0, 0, 332, 159}};
constexpr int kDeletePageCel = 20000;
constexpr Button kSaveButton{"Save", {63, 80, 155, 148}, 20110};
constexpr Button kDeleteButton{"Delete", {177, 80, 269, 148}, 20100};

}  // namespace layout
