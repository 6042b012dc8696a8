#include "engine/stage/stage.h"
#include "framework/tree/drawing.h"
#include "framework/tree/image_item.h"
#include "framework/tree/text_item.h"
#include "framework/tree/text_style.h"
#include "tests/support/framework/app_fixture.h"
#include "tests/support/toolkit/canvas_pixels.h"
#include "tests/support/toolkit/cel_resources.h"

namespace {

class Items : public AppFixture {
protected:
    // What a function draws on a white canvas.
    Picture Render(SIZE size, const std::function<void(CMoxCanvas&)>& draw) {
        std::unique_ptr<CMoxCanvas> canvas;
        EXPECT_EQ(app.GetMedia().GetStage()->CreateDefaultCanvas(RectAt({}, size), canvas),
                  StatusOk);
        canvas->FillPortRect(nullptr, WHITENESS);
        draw(*canvas);
        return PictureOf(*canvas);
    }
};

TEST_F(Items, ATextItemSplitsAtTabsIntoItsStylesColumns) {
    constexpr COLORREF kRed = RGB(255, 0, 0);
    constexpr RECT kCell{4, 2, 124, 28};
    constexpr RECT kLeft{7, 3, 61, 27};
    constexpr RECT kRight{67, 3, 121, 27};
    const auto font = static_cast<HFONT>(GetStockObject(ANSI_FIXED_FONT));
    const CMoxTextStyle whole{120, {3, 1}, HAlign::Left, VAlign::Bottom, font, kRed, false};
    CMoxTextStyle split = whole;
    split.SetColumnCount(2);
    split.SetHAlign(HAlign::Right, 1);

    struct Piece {
        const char* text;
        RECT rect;
        UINT format;
    };
    const struct {
        const CMoxTextStyle* style;
        const char* text;
        std::vector<Piece> pieces;
    } cases[] = {
        {nullptr, "A\tB", {{"A\tB", kCell, DT_VCENTER}}},
        {&whole, "A\t&B", {{"A\t&B", Union(kLeft, kRight), DT_BOTTOM}}},
        {&split, "A", {{"A", kLeft, DT_BOTTOM}}},
        {&split, "\tB", {{"B", kRight, DT_BOTTOM | DT_RIGHT}}},
        {&split, "A\tB\tC", {{"A", kLeft, DT_BOTTOM}, {"B\tC", kRight, DT_BOTTOM | DT_RIGHT}}},
    };
    for (const auto& row : cases) {
        const Picture expected = Render({128, 30}, [&](CMoxCanvas& canvas) {
            const HDC dc = GetCanvasDC(canvas);
            const Selection selected{dc, row.style ? font : nullptr};
            SetTextColor(dc, row.style ? kRed : kBlack);
            for (Piece piece : row.pieces)
                DrawTextA(dc, piece.text, -1, &piece.rect, piece.format | DT_SINGLELINE);
        });
        const Picture drawn = Render({128, 30}, [&](CMoxCanvas& canvas) {
            CMoxTextItem{row.style, row.text}.Draw(canvas, kCell, true);
            EXPECT_EQ(GetTextColor(GetCanvasDC(canvas)), kBlack);
        });
        EXPECT_EQ(drawn, expected) << row.text;
    }
}

TEST(TextStyle, AColumnThatDoesNotExistReadsTheWholeAndWritesNothing) {
    CMoxTextStyle style;
    style.SetWidth(302);
    style.SetColumnCount(3);
    style.SetWidth(7, 2);
    style.SetWidth(9, 3);
    EXPECT_EQ(style.GetWidth(0), 100);
    EXPECT_EQ(style.GetWidth(2), 7);
    EXPECT_EQ(style.GetWidth(3), 302);

    style.SetColumnCount(0);
    EXPECT_EQ(style.GetColumnCount(), 1);
    EXPECT_EQ(style.GetFont(), GetStockObject(SYSTEM_FONT));
    EXPECT_EQ(style.GetDrawFormat(), DT_LEFT | DT_SINGLELINE | DT_VCENTER);
    EXPECT_EQ(
        CMoxTextStyle(0, {}, HAlign::Center, VAlign::Center, nullptr, 0, true).GetDrawFormat(),
        DT_CENTER);
}

TEST_F(Items, AnImageItemIsCentredAndShowsSelectionByCelOrByInverting) {
    constexpr int kSmall = 1, kWide = 2, kMissing = 3;
    AddCel(resources, kSmall, {.image = DibOf({"Y"})});
    AddCel(resources, kWide, {.image = DibOf({"RGBGR"})});
    LoadResources();

    const struct {
        int normal, whenSelected;
        bool selected;
        const char* expected;
    } cases[] = {
        {kSmall, kWide, false, "WWYWW"}, {kSmall, kWide, true, "RGBGR"}, {kSmall, 0, true, "WKBKW"},
        {0, kMissing, true, "WKKKW"},    {0, 0, false, "WWWWW"},
    };
    for (const auto& row : cases) {
        const Picture drawn = Render({5, 1}, [&](CMoxCanvas& canvas) {
            CMoxImageItem{{row.normal}, {row.whenSelected}}.Draw(canvas, {1, 0, 4, 1},
                                                                 row.selected);
        });
        EXPECT_EQ(drawn, Picture{row.expected});
    }
}

}  // namespace
