#include <gmock/gmock.h>

#include "tests/support/toolkit/pictures.h"
#include "tests/support/toolkit/toolkit_fixture.h"
#include "toolkit/gdi/bitmap_dc.h"
#include "toolkit/gdi/bitmaps.h"
#include "toolkit/gdi/mask_painting.h"
#include "toolkit/gdi/tiling.h"

namespace {

constexpr RECT kAll{0, 0, 5, 4};
const Picture kTile = {"RG", "BK"};

class Painting : public ToolkitFixture {
protected:
    Picture Painted() const { return PictureOf(dc, kAll); }

    const UniqueBitmap tile = BitmapOf(kTile);
    const UniqueBitmap mask = MaskOf({"KWWWW", "WWKKW", "WKWWW", "KKKKK"});
    const UniqueBitmap sheet = BitmapOf(Picture(4, "YYYYY"));
    const BitmapDC sheetDC{sheet.get()};
    const HDC dc = sheetDC.get();
};

}  // namespace

TEST_F(Painting, BitmapsAreCopiedCroppedAndStretched) {
    EXPECT_EQ(PictureOf(CopyBitmap(tile.get(), nullptr).get()), kTile);
    EXPECT_EQ(PictureOf(CropBitmap(tile.get(), {1, 0, 2, 2}, nullptr).get()), (Picture{"G", "K"}));
    EXPECT_EQ(PictureOf(StretchBitmapCopy(tile.get(), {10, 10, 14, 12}, nullptr).get()),
              (Picture{"RRGG", "BBKK"}));
    EXPECT_EQ(DescribeBitmap(CopyBitmap(mask.get(), nullptr).get()).bmBitsPixel, 1);
    EXPECT_FALSE(CopyBitmap(nullptr, nullptr));
    EXPECT_FALSE(StretchBitmapCopy(tile.get(), {}, nullptr));
}

TEST_F(Painting, ABitmapIsDrawnWholeWhereverTheViewportLies) {
    EXPECT_TRUE(DrawBitmapAt(dc, tile.get(), 0, 0, nullptr, SRCCOPY));
    SetViewportOrgEx(dc, 2, 1, nullptr);
    EXPECT_TRUE(DrawBitmapAt(dc, tile.get(), 1, 1, nullptr, SRCAND));
    SetViewportOrgEx(dc, 0, 0, nullptr);
    EXPECT_EQ(Painted(), (Picture{"RGYYY", "BKYYY", "YYYRG", "YYYKK"}));
}

TEST_F(Painting, TilesLieOnAGridFromTheOrigin) {
    resources.Add(kResBitmap, 1, DibOf(kTile).Packed());
    const HMODULE module = LoadResources();
    EXPECT_TRUE(TileBitmapResource(dc, {1, 1, 4, 4}, module, 1, nullptr, SRCCOPY));
    EXPECT_FALSE(TileBitmapResource(dc, kAll, module, 2, nullptr, SRCCOPY));
    EXPECT_EQ(Painted(), (Picture{"YYYYY", "YKBKY", "YGRGY", "YKBKY"}));

    SetViewportOrgEx(dc, 3, 1, nullptr);
    TileBitmapResourceMasked(dc, Moved(kAll, -3, -1), module, 1, nullptr, nullptr);
    SetViewportOrgEx(dc, 0, 0, nullptr);
    EXPECT_EQ(Painted(), (Picture{"KBKBK", "GRGRG", "KBKBK", "GRGRG"}));
}

TEST_F(Painting, TilesShowWhereTheMaskIsBlack) {
    TileBitmapMasked(dc, tile.get(), {1, 1, 4, 4}, nullptr, BitmapDC{mask.get()}.get());
    EXPECT_EQ(Painted(), (Picture{"YYYYY", "YYBKY", "YGYYY", "YKBKY"}));
}

TEST_F(Painting, ColourShowsWhereTheMaskIsBlackWhateverTheTextColours) {
    SetBkColor(dc, RGB(1, 2, 3));
    SetTextColor(dc, RGB(4, 5, 6));
    const HGDIOBJ brush = GetCurrentObject(dc, OBJ_BRUSH);

    PaintColourThroughMaskDC(dc, BitmapDC{mask.get()}.get(), {1, 1, 5, 3}, RGB(255, 0, 0));
    PaintColourThroughMaskBitmap(dc, mask.get(), {1, 2, 4, 4}, RGB(0, 0, 255));
    EXPECT_EQ(Painted(), (Picture{"YYYYY", "YYRRY", "YBYYY", "YYYBY"}));
    EXPECT_EQ(GetBkColor(dc), RGB(1, 2, 3));
    EXPECT_EQ(GetTextColor(dc), RGB(4, 5, 6));
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), brush);
}

TEST_F(Painting, AFrameCoversEachOfItsPixelsOnce) {
    FrameRectPat(dc, kAll, 2, 1, DSTINVERT);
    EXPECT_EQ(Painted(), (Picture{"BBBBB", "BBYBB", "BBYBB", "BBBBB"}));
}
