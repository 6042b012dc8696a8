#include "toolkit/graphics/masks.h"

#include <random>

#include "tests/support/toolkit/pictures.h"
#include "tests/support/toolkit/toolkit_fixture.h"
#include "toolkit/gdi/bitmap_dc.h"
#include "toolkit/graphics/bit_rows.h"
#include "toolkit/graphics/geometry.h"
#include "toolkit/graphics/seed_fill.h"

namespace {

using Masks = ToolkitFixture;

UniqueBitmap MaskWithBlackAt(SIZE size, const std::vector<POINT>& points) {
    Picture picture(size.cy, std::string(size.cx, 'W'));
    for (const auto& [x, y] : points)
        picture[y][x] = 'K';
    return MaskOf(picture);
}

TEST_F(Masks, AHitIsAnyPixelButAWhiteOne) {
    const UniqueBitmap bitmap = BitmapOf({"KWR"});
    for (const auto& [x, hit] :
         {std::pair{-1, false}, {0, true}, {1, false}, {2, true}, {3, false}})
        EXPECT_EQ(BitmapHitTest(x, 0, bitmap.get()), hit) << x;
    EXPECT_EQ(GetBitmapPixel(2, 0, bitmap.get()), RGB(255, 0, 0));
    EXPECT_EQ(GetBitmapPixel(0, 0, nullptr), kWhite);
}

TEST_F(Masks, BoundsAreWidenedToWordsAndPaddingIsNotBlack) {
    const struct {
        std::vector<POINT> black;
        RECT bounds;
    } cases[] = {
        {{}, {}},
        {{{37, 4}}, {32, 4, 48, 5}},
        {{{15, 7}, {16, 2}}, {0, 2, 32, 8}},
        {{{99, 9}}, {96, 9, 100, 10}},
    };
    for (const auto& [black, bounds] : cases) {
        const UniqueBitmap mask = MaskWithBlackAt({100, 10}, black);
        EXPECT_EQ(MaskBounds(mask.get()), bounds);
        EXPECT_EQ(MaskHasBlack(mask.get()), !black.empty());
    }
}

TEST_F(Masks, BlackIsSoughtInsideAnArea) {
    const UniqueBitmap mask = MaskWithBlackAt({48, 2}, {{37, 1}});
    const std::pair<RECT, bool> cases[] = {
        {{37, 1, 38, 2}, true},  {{-9, -9, 99, 99}, true}, {{0, 0, 37, 2}, false},
        {{38, 0, 99, 2}, false}, {{0, 0, 48, 1}, false},   {{50, 0, 60, 2}, false},
    };
    for (const auto& [area, black] : cases)
        EXPECT_EQ(MaskHasBlack(mask.get(), &area), black) << testing::PrintToString(area);
    EXPECT_FALSE(MaskHasBlack(mask.get(), nullptr, Bytes(12, 0xFF))) << "the caller's bits hold";
}

TEST_F(Masks, OnlySmallMonochromeBitmapsCount) {
    const Bytes black(65536, 0);
    const UniqueBitmap largest{CreateBitmap(1024, 511, 1, 1, black.data())};
    const UniqueBitmap tooLarge{CreateBitmap(1024, 512, 1, 1, black.data())};
    EXPECT_EQ(MaskBounds(largest.get()), (RECT{0, 0, 1024, 511}));
    EXPECT_EQ(MaskBounds(tooLarge.get()), RECT{});
    EXPECT_FALSE(MaskHasBlack(BitmapOf({"K"}).get()));
}

TEST_F(Masks, AnOutlineIsOneOrTwoPixelsWideAtTheSides) {
    const Picture shape = {"KKKKKKW", "KKKKKKK", "KKKKKKK", "KKKKKKK"};
    const std::pair<int, Picture> cases[] = {
        {1, {"KKKKKKW", "KWWWWWK", "KWWWWWK", "KKKKKKK"}},
        {2, {"KKKKKKW", "KKWWWKK", "KKWWWKK", "KKKKKKK"}},
    };
    for (const auto& [mode, outline] : cases) {
        const UniqueBitmap mask = MaskOf(shape);
        MaskOutline(mask.get(), mode);
        EXPECT_EQ(PictureOf(mask.get()), outline);
    }
}

TEST(BitRows, ScansAgreeWithGoingPixelByPixel) {
    const struct {
        decltype(&ScanRightWhileSet) scan;
        int step;
        bool value;
    } scans[] = {{ScanRightWhileSet, 1, true},
                 {ScanRightWhileClear, 1, false},
                 {ScanLeftWhileSet, -1, true}};
    const Bytes row = {0xFF, 0x9F, 0xFF, 0xF8, 0x00, 0x01, 0x00};
    constexpr int kWidth = 56;
    for (const auto& [scan, step, value] : scans) {
        for (int i = 0; i < kWidth * kWidth; ++i) {
            const int start = i / kWidth;
            const int end = i % kWidth;
            Bytes expected = row;
            int x = start;
            for (; (x == start || (end - x) * step >= 0) && GetMaskBit(row, x) == value; x += step)
                (value ? ClearMaskBit : SetMaskBit)(expected, x);

            const bool change = i % 3 != 0;
            Bytes scanned = row;
            int stop = 0;
            ASSERT_EQ(scan(scanned, start, end, change, stop), x != start);
            ASSERT_EQ(stop, x) << start << " to " << end;
            ASSERT_EQ(scanned, change ? expected : row) << start << " to " << end;
        }
    }
}

TEST(Geometry, RectanglesThatOnlyTouchHaveNothingInCommon) {
    RECT common{};
    EXPECT_TRUE(IntersectRects(common, {0, 0, 5, 5}, {3, 2, 9, 9}));
    EXPECT_FALSE(IntersectRects(common, {0, 0, 5, 5}, {5, 0, 9, 9}));
    EXPECT_EQ(common, (RECT{3, 2, 5, 5}));
}

struct Filled {
    bool done = false;
    Picture mask;
    RECT box{-9, -9, -9, -9};
};

Filled SeedFill(const Picture& picture, POINT seed, const RECT& bounds) {
    const UniqueBitmap source = BitmapOf(picture);
    const UniqueBitmap mask = MaskOf(Picture(picture.size(), std::string(picture[0].size(), 'K')));
    Filled filled;
    filled.done = SeedFillMask(BitmapDC{source.get()}.get(), seed.x, seed.y, bounds,
                               BitmapDC{mask.get()}.get(), filled.box);
    filled.mask = PictureOf(mask.get());
    return filled;
}

void Flood(const Picture& picture, char colour, POINT at, const RECT& bounds, Picture& mask) {
    if (!Contains(bounds, at) || picture[at.y][at.x] != colour || mask[at.y][at.x] == 'K')
        return;
    mask[at.y][at.x] = 'K';
    for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
        Flood(picture, colour, {at.x + dx, at.y + dy}, bounds, mask);
}

TEST_F(Masks, ASeedFillReachesWhatAFloodDoes) {
    std::mt19937 random{1};
    for (int round = 0; round < 200; ++round) {
        Picture picture(12, std::string(27, ' '));
        for (std::string& row : picture)
            std::ranges::generate(row, [&] { return "RRRRGW"[random() % 6]; });
        const RECT bounds = round % 2 == 0 ? RECT{0, 0, 27, 12} : RECT{2, 1, 20, 9};
        const POINT seed{2 + round % 18, 1 + round % 8};

        Picture expected(12, std::string(27, 'W'));
        Flood(picture, picture[seed.y][seed.x], seed, bounds, expected);
        ASSERT_EQ(SeedFill(picture, seed, bounds).mask, expected) << "round " << round;
    }
}

TEST_F(Masks, ASeedFillReportsItsBoxOrWhyNot) {
    const Picture framed = {"KKKKKK", "KWWWKW", "KWWWKW", "KKKKKK"};
    const Filled inside = SeedFill(framed, {2, 1}, {0, 0, 6, 4});
    EXPECT_TRUE(inside.done);
    EXPECT_EQ(inside.box, (RECT{0, 1, 5, 3}));

    const Filled outside = SeedFill(framed, {6, 1}, {0, 0, 6, 4});
    EXPECT_FALSE(outside.done);
    EXPECT_EQ(outside.box, Filled{}.box);

    const Filled maskTooSmall = SeedFill(framed, {2, 1}, {0, 0, 60, 40});
    EXPECT_FALSE(maskTooSmall.done);
    EXPECT_EQ(maskTooSmall.box, RECT{});
}

}  // namespace
