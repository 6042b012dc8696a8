#include "toolkit/blit/blitter.h"

#include <climits>

#include <gtest/gtest.h>

#include "tests/toolkit/blit/blit_support.h"

namespace {

struct BlitCase {
    TestDib source;
    TestDib target;
    RECT from{};
    RECT to{};
    RECT clip{};
    int key = kNoKey;
    std::optional<TestDib> mask;
};

// Which source pixel each target pixel takes along one axis, when the source has `supply` of them.
std::vector<int> Picks(int supply, int percent, bool half) {
    std::vector<int> picks;
    int credit = 0;
    for (int pixel = 0; pixel < supply; ++pixel) {
        if (half && pixel % 2 == 0)
            picks.push_back(pixel);
        for (credit += percent; !half && credit >= 100; credit -= 100)
            picks.push_back(pixel);
    }
    return picks;
}

// The rules, pixel by pixel.
TestDib Expected(const BlitCase& blit) {
    const auto& [source, target, from, to, clip, key, mask] = blit;
    const int percentX = RectWidth(to) * 100 / RectWidth(from);
    const int percentY = RectHeight(to) * 100 / RectHeight(from);
    const bool half = percentX == 50 && percentY == 50;
    const bool bitServesTwo = percentX == 200 && (percentY == 100 || percentY == 200);
    const std::vector<int> columns = Picks(RectWidth(from), percentX, half);
    const std::vector<int> rows = Picks(RectHeight(from), percentY, half);
    const RECT writable = Intersection(Intersection(to, clip), RectOf(target.pixels));

    TestDib result = target;
    for (int j = 0; j < std::ssize(rows); ++j) {
        for (int i = 0; i < std::ssize(columns); ++i) {
            const POINT in{from.left + columns[i], from.bottom - 1 - rows[j]};
            const POINT out{to.left + i, to.bottom - 1 - j};
            if (!Contains(RectOf(source.pixels), in) || !Contains(writable, out))
                continue;
            const int pixel = source.pixels[in.y][in.x];
            const bool open = !mask || mask->pixels[out.y - to.top][bitServesTwo ? i / 2 : i];
            if (open && (pixel != key || key > 255))
                result.pixels[out.y][out.x] = pixel;
        }
    }
    return result;
}

SIZE ScaledSize(Dice& dice, SIZE size) {
    const SIZE percents[] = {{100, 100},
                             {50, 50},
                             {200, 100},
                             {100, 200},
                             {200, 200},
                             {50, 100},
                             {200, dice.Roll(10, 400)},
                             {dice.Roll(10, 400), dice.Roll(10, 400)}};
    const SIZE percent = percents[dice.Roll(0, std::size(percents) - 1)];
    return {(size.cx * percent.cx + 99) / 100, (size.cy * percent.cy + 99) / 100};
}

BlitCase GenerateBlit(Dice& dice, int depth) {
    // Now and then wider than the strips in which a blit is done.
    const int width = dice.OneIn(40) ? 2500 : 48;
    const std::vector<std::uint32_t> values =
        depth == 8 ? std::vector<std::uint32_t>{0, 1, 2, 3, 4, 7, 7, 255}
                   : std::vector<std::uint32_t>{0, 1, 2, 0x0100, 0x0707, 7, 255, 0xFFFF};
    const auto dib = [&](const std::vector<std::uint32_t>& from) {
        const Pixels pixels = dice.PixelsOf({dice.Roll(1, width), dice.Roll(1, 12)}, from);
        return TestDib{
            .pixels = pixels, .bitCount = depth, .colors = TestColors(1), .topDown = dice.OneIn(6)};
    };

    BlitCase blit{.source = dib(values), .target = dib({100, 101}), .mask = {}};
    blit.from = dice.OneIn(3) ? RectOf(blit.source.pixels)
                              : dice.RectOfSize({dice.Roll(1, width), dice.Roll(1, 10)}, -2, 5);
    blit.to = dice.RectOfSize(ScaledSize(dice, RectSize(blit.from)), -6, 7);
    blit.clip = dice.OneIn(3) ? dice.RectOfSize({dice.Roll(0, width), 5}, -1, 6)
                              : RectOf(blit.target.pixels);
    blit.key = std::array{kNoKey, 256, 0, 7, 255}[dice.Roll(0, 4)];
    if (dice.OneIn(3))
        blit.mask = TestDib{.pixels = dice.PixelsOf(RectSize(blit.to), {0, 1}), .bitCount = 1};
    return blit;
}

void RunBlit(const BlitCase& blit, const BlitTarget& target, const BlitSource& source) {
    const bool narrow = blit.source.bitCount == 8;
    if (!blit.mask && blit.key == kNoKey) {
        (narrow ? BlitDib8 : BlitDib16)(target, blit.to, source, blit.from);
    } else if (!blit.mask) {
        EXPECT_TRUE(BlitDib(target, blit.to, source, blit.from, blit.key));
    } else if (const GuardedBuffer mask{blit.mask->Bits()}; blit.key == kNoKey) {
        (narrow ? BlitDib8Masked : BlitDib16Masked)(target, blit.to, source, blit.from,
                                                    mask.Span());
    } else {
        (narrow ? BlitDib8MaskedKeyed : BlitDib16MaskedKeyed)(target, blit.to, source, blit.from,
                                                              mask.Span(), blit.key);
    }
}

TEST(Blitter, WritesWhatItsRulesSayAndTouchesNothingElse) {
    Dice dice;
    int drew = 0;
    for (int round = 0; round < 6000; ++round) {
        const BlitCase blit = GenerateBlit(dice, round % 2 == 0 ? 8 : 16);
        const GuardedDib source{blit.source, dice.Guard()};
        const GuardedDib target{blit.target, dice.Guard()};
        RunBlit(blit, target.Target(blit.clip), source.Source());

        const TestDib expected = Expected(blit);
        ASSERT_EQ(target.Bits(), expected.Bits())
            << "round " << round << ": " << testing::PrintToString(blit.from) << " to "
            << testing::PrintToString(blit.to);
        drew += expected.pixels != blit.target.pixels;
    }
    EXPECT_GT(drew, 2000);
}

TEST(Blitter, ScalesByWholePercentages) {
    const Pixels row = {{1, 2, 3, 4}};
    const struct {
        Pixels source;
        RECT to;
        Pixels expected;
    } cases[] = {
        {row, {0, 0, 8, 1}, {{1, 1, 2, 2, 3, 3, 4, 4}}},
        {row, {0, 0, 6, 1}, {{1, 2, 2, 3, 4, 4}}},
        {row, {-3, 0, 1, 1}, {{4, 0}}},
        {row, {-5, 0, 3, 1}, {{3, 4, 4, 0}}},
        {{{1, 2, 3, 4}, {5, 6, 7, 8}}, {0, 0, 2, 1}, {{5, 7}}},
        {{{1}, {2}, {3}}, {0, 0, 1, 5}, {{0}, {1}, {2}, {2}, {3}}},
        {{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 9, 9, 9}}, {0, -1, 4, 2}, {{5, 6, 7, 8}, {9, 9, 9, 9}}},
    };
    for (const auto& [source, to, expected] : cases) {
        const RECT size = RectOf(expected);
        const GuardedDib target{{SolidPixels(size.right, size.bottom, 0)}};
        BlitDib8(target.Target(), to, GuardedDib{{source}}.Source(), RectOf(source));
        EXPECT_EQ(target.Bits(), TestDib{expected}.Bits()) << testing::PrintToString(to);
    }
}

TEST(Blitter, DrawsNothingThatItCannot) {
    const RECT whole{0, 0, 4, 2};
    const GuardedDib source{{SolidPixels(4, 2, 1)}};
    const GuardedDib target{{SolidPixels(4, 2, 0)}};
    const GuardedDib deep{{SolidPixels(4, 2, 1), 16}};
    const GuardedDib trueColour{{SolidPixels(4, 2, 1), 24}};
    const BlitSource cut{source.Source().header, source.Source().bits.first(7)};

    EXPECT_FALSE(BlitDib(target.Target(), whole, deep.Source(), whole, kNoKey));
    EXPECT_FALSE(BlitDib(trueColour.Target(), whole, trueColour.Source(), whole, kNoKey));
    EXPECT_EQ(BlitDib8(target.Target(), {0, -2, 4, 0}, source.Source(), whole),
              BlitResult::AboveTarget);
    EXPECT_EQ(BlitDib8(target.Target(), whole, source.Source(), {1, 0, 1, 2}), BlitResult::Done);
    BlitDib8(target.Target(), {0, 2, 4, 1}, source.Source(), whole);
    BlitDib8(target.Target(), whole, cut, whole);
    BlitDib16(target.Target(), whole, source.Source(), whole);
    BlitDib8Masked(target.Target(), whole, source.Source(), whole, Bytes(7, 0xFF));
    EXPECT_EQ(target.Bits(), Bytes(8, 0));
}

TEST(Blitter, TakesRectanglesAsLargeAsThereAre) {
    const RECT vast{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
    const RECT whole{0, 0, 4, 1};
    const GuardedDib target{{SolidPixels(4, 1, 0)}};
    const GuardedDib source{{Pixels{{1, 2, 3}}}};
    BlitDib8(target.Target(), whole, source.Source(), vast);
    EXPECT_EQ(target.Bits(), Bytes(4, 0));
    BlitDib8(target.Target(), vast, source.Source(), {0, 0, 3, 1});
    EXPECT_EQ(target.Bits(), Bytes(4, 2));
}

TEST(Blitter, KeyedCopyRowsEndAtTheShorterStride) {
    const Bytes source = {1, 9, 3, 4, 5, 6, 9, 8};
    Bytes target(6, 0);
    KeyedCopyRows8(source.data(), target.data(), 4, 2, 3, 10, 9);
    EXPECT_EQ(target, (Bytes{1, 0, 3, 5, 6, 0}));
}

}  // namespace
