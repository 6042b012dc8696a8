#include "tests/support/toolkit/canvas_pixels.h"
#include "tests/support/toolkit/toolkit_fixture.h"
#include "tests/support/waiting.h"
#include "toolkit/core/port.h"
#include "toolkit/gdi/palette_handles.h"
#include "toolkit/graphics/bitmap_spec.h"
#include "toolkit/graphics/dib_canvas.h"
#include "toolkit/graphics/mask_canvas.h"
#include "toolkit/graphics/palette.h"

namespace {

class Canvas : public ToolkitFixture {
protected:
    Canvas() { EXPECT_EQ(palette.CopyFrom(MakePalette(DibOf({"K"}).colors).get()), StatusOk); }

    std::unique_ptr<CMoxOffscreenCanvas> Showing(const Picture& picture, POINT corner = {}) {
        auto canvas = std::make_unique<CMoxOffscreenCanvas>();
        const SIZE size{static_cast<LONG>(picture[0].size()), static_cast<LONG>(picture.size())};
        EXPECT_EQ(canvas->Create(RectAt(corner, size), &palette), StatusOk);
        Paint(*canvas, picture);
        return canvas;
    }

    CMoxPalette palette;
};

TEST_F(Canvas, WithoutPixelsItOnlyKeepsItsRectangle) {
    CMoxCanvas canvas;
    EXPECT_EQ(canvas.GetTransferMode(), SRCCOPY);
    EXPECT_EQ(DrawingScope{canvas}.DC(), nullptr);
    canvas.MoveToRect({10, 20, 110, 70});
    EXPECT_EQ(canvas.MoveTo(3, 4), -7);
    EXPECT_EQ(canvas.GetRect(), (RECT{3, 4, 103, 54}));

    const auto sized = Showing({"KK"});
    sized->MoveToRect({10, 20, 110, 70});
    EXPECT_EQ(sized->GetRect(), (RECT{10, 20, 12, 21}));
}

TEST_F(Canvas, FillsAndDrawsBitmapsInCanvasCoordinates) {
    const auto canvas = Showing({"RRRR", "RRRR", "RRRR"}, {100, 50});
    const RECT corner{100, 50, 102, 51};
    canvas->FillPortRect(&corner, BLACKNESS);
    EXPECT_EQ(canvas->DrawBitmap(BitmapOf({"GB", "YW"}).get(), 102, 51), StatusOk);
    EXPECT_EQ(PictureOf(*canvas), (Picture{"KKRR", "RRGB", "RRYW"}));

    EXPECT_EQ(canvas->DrawBitmap(nullptr, 0, 0), StatusNoMemory);
    EXPECT_EQ(canvas->DrawDibResource(DibOf({"K"}).Packed(), 0, 0, {}, -1), StatusUnsupported);
    canvas->FillPortRect(nullptr, WHITENESS);
    EXPECT_EQ(PictureOf(*canvas), Picture(3, "WWWW"));
}

TEST_F(Canvas, CopiesThroughTheCurrentPortByItsTransferMode) {
    const auto source = Showing({"RGB"}, {10, 10});
    const auto target = Showing({"KKKK", "GGGG", "KKKK"}, {-5, 7});
    {
        const DrawingScope drawing{*target};
        source->CopyToCurrentPort({11, 10, 13, 11}, {-5, 7, -1, 8});
        source->SetTransferMode(SRCPAINT);
        source->CopyToCurrentPortEx({10, 10, 11, 11}, {-4, 8, -3, 9});
    }
    {
        const DrawingScope drawing{*source};
        target->CopyFromCurrentPort({10, 10, 13, 11}, {-4, 9, -1, 10});
    }
    EXPECT_EQ(PictureOf(*target), (Picture{"GGBB", "GYGG", "KRGB"}));
}

TEST_F(Canvas, DrawingScopesNestAndPutEverythingBack) {
    const auto first = Showing({"R"}, {5, 5});
    const auto second = Showing({"G"});
    CMoxPort* const outside = GetCurrentPort();
    const HDC dc = first->GetPort()->GetHDC();
    {
        const DrawingScope outer{*first};
        {
            const DrawingScope middle{*second};
            EXPECT_EQ(DrawingScope{*first}.Port(), first->GetPort());
            EXPECT_EQ(GetCurrentPort(), second->GetPort());
        }
        EXPECT_EQ(GetCurrentPort(), first->GetPort());
        EXPECT_TRUE(first->GetDrawingFlag());
        EXPECT_EQ(GetCurrentObject(dc, OBJ_PAL), palette.GetHPalette());
        EXPECT_EQ(GetPixel(dc, 5, 5), RGB(255, 0, 0));
    }
    EXPECT_EQ(GetCurrentPort(), outside);
    EXPECT_FALSE(first->GetDrawingFlag());
    EXPECT_NE(GetCurrentObject(dc, OBJ_PAL), palette.GetHPalette());
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 0, 0));

    Showing({"B"})->BeginDrawing();
    EXPECT_EQ(GetCurrentPort(), outside) << "a canvas that ends while drawing";
}

// Without the fixture, whose leak check would count what the system makes for its first window.
TEST(WindowCanvas, HoldsADeviceContextOnlyWhileDrawing) {
    const UniqueWindow window{CreateWindowExA(WS_EX_TOPMOST, "STATIC", "", WS_POPUP | WS_VISIBLE,
                                              40, 40, 3, 1, nullptr, nullptr, nullptr, nullptr)};
    PumpMessages();
    CMoxWindowCanvas canvas{window.get(), nullptr};
    EXPECT_EQ(canvas.GetRect(), (RECT{0, 0, 3, 1}));
    EXPECT_EQ(canvas.GetDepth(), GetDeviceCaps(WindowDC{}.get(), BITSPIXEL));
    EXPECT_EQ(canvas.GetPort()->GetFlags(), PortFlags::RealizePalette);

    canvas.FillPortRect(nullptr, BLACKNESS);
    EXPECT_EQ(canvas.DrawBitmap(BitmapOf({"R"}).get(), 1, 0), StatusOk);
    const HDC borrowed = canvas.BeginDrawing()->GetHDC();
    EXPECT_EQ(WindowFromDC(borrowed), window.get());
    canvas.EndDrawing();
    EXPECT_EQ(WindowFromDC(borrowed), nullptr);
    EXPECT_EQ(PictureOf(canvas), Picture{"KRK"});
    EXPECT_EQ(canvas.GetPort()->GetHDC(), nullptr);
    EXPECT_EQ(canvas.GetPort()->GetFlags(), PortFlags::SelectPalette);
}

TEST_F(Canvas, LeavesABorrowedBitmapOrDeviceContextToItsOwner) {
    const UniqueBitmap bitmap = BitmapOf({"RG"});
    {
        CMoxOffscreenCanvas canvas;
        ASSERT_EQ(canvas.Wrap(bitmap.get(), nullptr), StatusOk);
        EXPECT_EQ(canvas.GetDepth(), 0);
        EXPECT_EQ(CMoxOffscreenCanvas{}.Wrap(bitmap.get(), nullptr), StatusNoMemory);

        const HDC dc = canvas.GetPort()->GetHDC();
        SetTextColor(dc, kWhite);
        CMoxWindowCanvas{dc, &palette}.ResetColours();
        EXPECT_EQ(GetTextColor(dc), kBlack);
        EXPECT_EQ(canvas.DrawBitmap(BitmapOf({"B"}).get(), 1, 0), StatusOk);
    }
    EXPECT_EQ(PictureOf(bitmap.get()), Picture{"RB"});
}

TEST_F(Canvas, CopiesByWayOfADibUnlessItIsDrawing) {
    const auto source = Showing({"RGB", "YWK"});
    const auto target = Showing({"KKKK", "KKKK"});
    {
        const DrawingScope drawing{*target};
        source->DrawViaDib({1, 0, 3, 1}, {0, 0, 4, 1});
        source->DrawViaDib({0, 1, 2, 2}, {1, 1, 3, 2});
        EXPECT_EQ(target->MakePackedDib({0, 0, 4, 2}, false), nullptr);
    }
    EXPECT_EQ(PictureOf(*target), (Picture{"GGBB", "KYWK"}));
    EXPECT_NE(source->MakePackedDib({0, 0, 3, 2}, false), nullptr);
    EXPECT_EQ(PictureOf(*source), (Picture{"RGB", "YWK"}));
}

TEST_F(Canvas, IsMonochromeOrLikeTheScreen) {
    const int screen = GetDeviceCaps(WindowDC{}.get(), BITSPIXEL);
    for (const auto& [asked, depth] : {std::pair{1, 1}, {0, screen}, {8, screen}}) {
        std::unique_ptr<CMoxOffscreenCanvas> canvas;
        ASSERT_EQ(MakeBitmapSpecCanvas({asked, {0, 0, 1, 1}, &palette}, canvas), StatusOk);
        EXPECT_EQ(canvas->GetDepth(), depth);
        Paint(*canvas, {"R"});
        EXPECT_EQ(PictureOf(*canvas), Picture{depth == 1 ? "K" : "R"});
    }

    CMoxMaskCanvas mask;
    ASSERT_EQ(mask.Create({5, 5, 8, 6}), StatusOk);
    Paint(mask, {"WRK"});
    EXPECT_EQ(PictureOf(mask), Picture{"WKK"});

    std::unique_ptr<CMoxOffscreenCanvas> vast;
    EXPECT_EQ(MakeBitmapSpecCanvas({0, {0, 0, 1 << 20, 1 << 20}, nullptr}, vast), StatusNoMemory);
    EXPECT_EQ(vast, nullptr);
}

TEST(BitmapSpec, CountsPaddedRowsUpToALimit) {
    int refused = 7;
    EXPECT_EQ(DibByteSize({8, {1, 1, 6, 4}}, &refused), 24);
    EXPECT_EQ(DibByteSize({32, {0, 0, 4095, 1}}, &refused), 16380);
    EXPECT_EQ(refused, 7);
    EXPECT_EQ(DibByteSize({32, {0, 0, 4096, 1}}, &refused), 0);
    EXPECT_EQ(refused, 0);
}

TEST_F(Canvas, OnADibSectionGdiAndTheBlittersShareThePixels) {
    CMoxDibCanvas canvas;
    ASSERT_EQ(canvas.Create({10, 20, 14, 22}, &palette, 8), StatusOk);
    EXPECT_EQ(canvas.GetDepth(), 0);
    EXPECT_EQ(canvas.GetPort()->GetBitmapInfo()->bmiHeader.biBitCount, 8);
    Paint(canvas, {"RRRR", "GGGG"});
    EXPECT_EQ(IndicesOf(canvas), DibOf({"RRRR", "GGGG"}).pixels);

    const int white = 1;
    EXPECT_EQ(canvas.DrawDibResource(DibOf({"KBW", "KWY"}).Packed(), 11, 20, {1, 0, 3, 2}, white),
              StatusOk);
    EXPECT_EQ(canvas.DrawDibResource({}, 10, 20, {0, 0, 1, 1}, -1), StatusNoMemory);
    EXPECT_EQ(canvas.DrawDibResource(Bytes(50, 1), 10, 20, {0, 0, 1, 1}, -1), StatusUnsupported);
    EXPECT_EQ(canvas.DrawDibResource(TestDib{{{1}}, 16}.Packed(), 10, 20, {0, 0, 1, 1}, -1),
              StatusUnsupported);
    EXPECT_EQ(PictureOf(canvas), (Picture{"RBRR", "GGYG"}));

    EXPECT_EQ(CMoxDibCanvas{}.Create({0, 0, 0, 0}, &palette, 8), StatusNoMemory);
}

}  // namespace
