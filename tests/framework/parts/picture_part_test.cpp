#include "framework/parts/picture_part.h"

#include "tests/framework/parts/parts_fixture.h"
#include "tests/support/gdi_leak_check.h"
#include "tests/support/toolkit/pictures.h"

namespace {

class PicturePart : public PartsFixture {
protected:
    std::string WriteBitmap(SIZE size, char letter = 'R') const {
        return folder.Write("PICTURE.BMP",
                            DibOf(Picture(size.cy, std::string(size.cx, letter))).BmpFile());
    }

    // The box around all that is red.
    RECT RedArea() {
        const RECT all = RectAt({}, app.GetArea().size);
        const std::vector<COLORREF> pixels = PixelsIn(all);
        RECT area{};
        for (int i = 0; i < std::ssize(pixels); ++i) {
            if (pixels[i] == kRed)
                area = Union(area, RectAt({i % all.right, i / all.right}, {1, 1}));
        }
        return area;
    }

    TempFolder folder;
    CMoxPicturePart& picture =
        Add<CMoxPicturePart>(CMoxPictureInfo{"Picture", page.get(), {100, 100, 301, 200}});
};

TEST_F(PicturePart, CentresItsPictureAndLeavesNothingOfTheOneBefore) {
    ShowPage();
    const struct {
        SIZE size;
        POINT at;
    } cases[] = {{{100, 50}, {150, 125}}, {{302, 120}, {50, 90}}, {{1, 1}, {200, 149}}};
    for (const auto& [size, at] : cases) {
        picture.SetPictureFile(WriteBitmap(size));
        EXPECT_EQ(RedArea(), RectAt(at, size));
    }
}

TEST_F(PicturePart, IsEmptyWithoutAGoodFile) {
    ShowPage();
    const GdiLeakCheck leaks;
    for (const std::string& file : {std::string{}, folder.Path("MISSING.BMP"),
                                    folder.Write("TEXT.BMP", "BM is not enough")}) {
        picture.SetPictureFile(WriteBitmap({10, 10}));
        EXPECT_EQ(PixelAt({200, 150}), kRed);
        picture.SetPictureFile(file);
        EXPECT_EQ(PixelAt({200, 150}), kBlack) << file;
    }
}

TEST_F(PicturePart, ReadsItsFileEachTimeThatItsPageIsShown) {
    ShowPage();
    window.SetPage(nullptr);
    const GdiLeakCheck leaks;
    picture.SetPictureFile(folder.Path("PICTURE.BMP"));
    for (const auto& [letter, color] : {std::pair{'R', kRed}, {'G', kGreen}}) {
        WriteBitmap({10, 10}, letter);
        ShowPage();
        EXPECT_EQ(PixelAt({200, 150}), color);
        window.SetPage(nullptr);
    }
}

}  // namespace
