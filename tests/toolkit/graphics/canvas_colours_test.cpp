#include "toolkit/graphics/canvas_colours.h"

#include <gmock/gmock.h>

#include "tests/support/toolkit/pictures.h"
#include "tests/support/toolkit/toolkit_fixture.h"
#include "toolkit/core/port.h"
#include "toolkit/gdi/palette_handles.h"
#include "toolkit/graphics/dib_canvas.h"
#include "toolkit/graphics/offscreen_canvas.h"
#include "toolkit/graphics/palette.h"

namespace {

constexpr RECT kRow{0, 0, 4, 1};

class CanvasColours : public ToolkitFixture {
protected:
    void SetUp() override {
        const TestDib dib = DibOf({"KRGR"});
        ASSERT_EQ(palette.CopyFrom(MakePalette(dib.colors).get()), StatusOk);
        ASSERT_EQ(canvas.Create(kRow, &palette, 8), StatusOk);
        std::ranges::copy(dib.Bits(), canvas.GetPort()->GetBits());
    }

    std::string Row() const { return PictureOf(canvas.GetPort()->GetHDC(), kRow).front(); }

    CMoxPalette palette;
    CMoxDibCanvas canvas;
};

}  // namespace

TEST_F(CanvasColours, AnIndexIsReplacedByAnotherOrByAColour) {
    ReplaceIndexInCanvas(canvas, 2, 4);
    EXPECT_EQ(Row(), "KBGB");
    ReplaceIndexByColourInCanvas(canvas, 0, RGB(240, 240, 9));
    EXPECT_EQ(Row(), "YBGB");
}

TEST_F(CanvasColours, TheHeaderAndGdiBothTakeAPalettesColours) {
    CMoxPalette blues;
    ASSERT_EQ(blues.CopyFrom(MakePalette(Colors(3, {0, 0, 255})).get()), StatusOk);
    SyncCanvasColourTable(canvas, &blues);
    EXPECT_EQ(Row(), "BBKB");
    EXPECT_EQ(canvas.GetPort()->GetBitmapInfo()->bmiColors[0].rgbBlue, 255);
    SyncCanvasColourTable(canvas, nullptr);
    EXPECT_EQ(Row(), "KRGR");
}

TEST_F(CanvasColours, ACanvasWithoutADibStaysAsItIs) {
    const UniqueBitmap bitmap = BitmapOf({"KRGR"});
    CMoxOffscreenCanvas offscreen;
    ASSERT_EQ(offscreen.Wrap(bitmap.get(), &palette), StatusOk);
    ReplaceIndexInCanvas(offscreen, 2, 4);
    ReplaceIndexByColourInCanvas(offscreen, 0, kWhite);
    SyncCanvasColourTable(offscreen, nullptr);
    EXPECT_EQ(PictureOf(offscreen.GetPort()->GetHDC(), kRow), Picture{"KRGR"});
}
