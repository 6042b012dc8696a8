#include "toolkit/blit/rle8_renderer.h"

#include <gtest/gtest.h>

#include "tests/toolkit/blit/blit_support.h"

namespace {

const BITMAPINFOHEADER kThreeByThree{sizeof(BITMAPINFOHEADER), 3, 3, 1, 8, BI_RLE8, 0, 0, 0, 0, 0};

// One pixel in the bottom line, then a delta to two in the top line.
const Bytes kWithDelta = {1, 5, 0, 2, 0, 2, 2, 6, 0, 1};

TEST(Rle8Renderer, DrawsThePartAskedForInsideTheTargetAndItsClip) {
    Dice dice;
    int drew = 0;
    for (int round = 0; round < 2000; ++round) {
        const Pixels image =
            dice.PixelsOf({dice.Roll(1, 20), dice.Roll(1, 10)}, {1, 1, 1, 2, 3, 7});
        const Pixels before = SolidPixels(dice.Roll(1, 20), dice.Roll(1, 10), 100);
        const RECT from = dice.RectOfSize({dice.Roll(0, 20), dice.Roll(0, 10)}, 0, 3);
        const POINT to{dice.Roll(-5, 8), dice.Roll(-5, 5)};
        const RECT clip = dice.OneIn(2) ? dice.RectOfSize({9, 4}, -1, 5) : RectOf(before);
        const int key = dice.OneIn(2) ? 7 : 256 + 7;

        Pixels expected = before;
        const RECT part = Intersection(from, RectOf(image));
        for (int y = part.top; y < part.bottom; ++y) {
            for (int x = part.left; x < part.right; ++x) {
                const POINT out{to.x + x - from.left, to.y + y - from.top};
                if (Contains(Intersection(clip, RectOf(before)), out) &&
                    std::cmp_not_equal(image[y][x], key))
                    expected[out.y][out.x] = image[y][x];
            }
        }

        const GuardedDib source{{.pixels = image, .compression = DibCompression::Rle8}};
        const GuardedDib target{{before}, dice.Guard()};
        ASSERT_TRUE(DrawRle8(target.Target(clip), to, source.Source(), from, key));
        ASSERT_EQ(target.Bits(), TestDib{expected}.Bits()) << "round " << round;
        drew += expected != before;
    }
    EXPECT_GT(drew, 400);
}

TEST(Rle8Renderer, FollowsADeltaAlsoThroughLinesThatAreCutOff) {
    const struct {
        POINT to;
        RECT from, clip;
        Pixels expected;
    } cases[] = {
        {{0, 0}, {0, 0, 3, 3}, {0, 0, 3, 3}, {{0, 6, 6}, {0, 0, 0}, {5, 0, 0}}},
        {{0, 0}, {0, 0, 3, 3}, {0, 0, 2, 1}, {{0, 6, 0}, {0, 0, 0}, {0, 0, 0}}},
        {{0, 0}, {0, 0, 3, 1}, {0, 0, 3, 3}, {{0, 6, 6}, {0, 0, 0}, {0, 0, 0}}},
        {{0, 1}, {0, 0, 3, 3}, {0, 0, 3, 3}, {{0, 0, 0}, {0, 6, 6}, {0, 0, 0}}},
    };
    for (const auto& [to, from, clip, expected] : cases) {
        const GuardedDib target{{SolidPixels(3, 3, 0)}};
        EXPECT_TRUE(DrawRle8(target.Target(clip), to, {kThreeByThree, kWithDelta}, from, kNoKey));
        EXPECT_EQ(target.Bits(), TestDib{expected}.Bits());
    }
}

TEST(Rle8Renderer, KeepsRunawayDataInsideThePartDrawn) {
    const GuardedBuffer data{Bytes{255, 1, 0, 0, 255, 2, 0, 0, 255, 3, 0, 0, 255, 4, 0, 9, 1}};
    const GuardedDib target{{SolidPixels(4, 4, 0)}};
    DrawRle8(target.Target(), {1, 1}, {kThreeByThree, data.Span()}, {0, 0, 2, 3}, kNoKey);
    EXPECT_EQ(target.Bits(),
              (TestDib{{{0, 0, 0, 0}, {0, 3, 3, 0}, {0, 2, 2, 0}, {0, 1, 1, 0}}}.Bits()));
}

TEST(Rle8Renderer, ExpandsOverWhatTheRowsHold) {
    Bytes rows(12, 9);
    RECT painted{};
    EXPECT_TRUE(DecodeRle8Bounded({kThreeByThree, kWithDelta}, rows, painted));
    EXPECT_EQ(rows, (Bytes{5, 9, 9, 9, 9, 9, 9, 9, 9, 6, 6, 9}));
    EXPECT_EQ(painted, (RECT{0, 0, 3, 3}));

    const GuardedDib plain{{SolidPixels(3, 3, 1)}};
    EXPECT_FALSE(DecodeRle8Bounded(plain.Source(), rows, painted));
    EXPECT_EQ(painted, RECT{});
    EXPECT_FALSE(DrawRle8(plain.Target(), {}, plain.Source(), {0, 0, 3, 3}, kNoKey));
}

}  // namespace
