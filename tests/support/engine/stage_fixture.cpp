#include "tests/support/engine/stage_fixture.h"

#include "toolkit/gdi/bitmap_dc.h"

namespace {

constexpr int kPaletteId = 101;

}  // namespace

StageFixture::StageFixture() {
    Colors colors = TestColors();
    std::ranges::copy(DibOf({"K"}).colors, colors.begin());
    resources.Add(kResPalette, kPaletteId, RiffPalette(colors));
    LoadResources();
    EXPECT_EQ(palette.LoadResource(kPaletteId), StatusOk);
    stage.SetPalette(&palette);
    stage.SetBounds({0, 0, 640, 480});
}

std::unique_ptr<CMoxCanvas> StageFixture::MakeCanvas(const RECT& rect, char letter,
                                                     CanvasFlags flags) {
    std::unique_ptr<CMoxCanvas> canvas;
    EXPECT_EQ(stage.CreateCanvas(rect, flags, canvas), StatusOk);
    const UniqueBitmap pixel = BitmapOf({std::string(1, letter)});
    StretchRect(DrawingScope{*canvas}.DC(), rect, BitmapDC{pixel.get()}.get(), {0, 0, 1, 1},
                SRCCOPY);
    return canvas;
}

std::unique_ptr<CMoxCanvas> StageFixture::CanvasOf(const Picture& picture) {
    auto canvas = MakeCanvas(
        {0, 0, static_cast<LONG>(picture.front().size()), static_cast<LONG>(picture.size())});
    Paint(*canvas, picture);
    return canvas;
}

Picture StageFixture::LookOf(CMoxGraphic* cel) {
    if (!cel)
        return {};
    const auto canvas = MakeCanvas(cel->GetBounds());
    cel->DrawInRect(cel->GetBounds(), canvas.get());
    return PictureOf(*canvas);
}
