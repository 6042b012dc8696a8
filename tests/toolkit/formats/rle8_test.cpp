#include "toolkit/formats/rle8.h"

#include <numeric>
#include <random>

#include <gmock/gmock.h>

#include "tests/support/guarded_buffer.h"
#include "tests/support/toolkit/dibs.h"
#include "toolkit/formats/index_map.h"

namespace {

// A run and an odd literal; on the next line a pixel, a delta of (2, 1), and a run.
const Bytes kData = {2, 5, 0, 3, 1, 2, 3, 0, 0, 0, 1, 6, 0, 2, 2, 1, 2, 7, 0, 1, 9, 9};

Bytes Expanded(ByteView data, std::size_t size, int stride) {
    const GuardedBuffer rows{size};
    ExpandRle8(GuardedBuffer{data}.Span(), rows.Span(), stride);
    return Bytes{}.Append(rows.Span());
}

}  // namespace

TEST(Rle8, ExpandsEveryKindOfCodeInsideTheRows) {
    EXPECT_EQ(Expanded(kData, 18, 6),
              (Bytes{5, 5, 1, 2, 3, 0, /**/ 6, 0, 0, 0, 0, 0, /**/ 0, 0, 0, 7, 7, 0}));
    EXPECT_EQ(Expanded(kData, 12, 4), (Bytes{5, 5, 1, 2, /**/ 6, 0, 0, 0, /**/ 0, 0, 0, 7}));
    EXPECT_EQ(Expanded(kData, 3, 6), (Bytes{5, 5, 1}));
}

TEST(Rle8, DataThatIsCutShortEndsWithItsLastWholeCode) {
    for (std::size_t size = 0; size <= kData.size(); ++size) {
        const Bytes rows = Expanded(ByteView{kData}.first(size), 18, 6);
        EXPECT_EQ(rows[0], size >= 2 ? 5 : 0) << size;
        EXPECT_EQ(rows[2], size >= 7 ? 1 : 0) << size;
        EXPECT_EQ(rows[15], size >= 18 ? 7 : 0) << size;
    }
}

TEST(Rle8, PaintsAWindowAsAPlainKeyedCopyWould) {
    constexpr int kStride = 24;
    constexpr int kLines = 6;
    constexpr std::uint8_t kKey = 2;
    std::mt19937 random{1};
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    for (int round = 0; round < 200; ++round) {
        Pixels pixels = SolidPixels(20, kLines, 0);
        for (auto& row : pixels)
            std::ranges::generate(row, [&] { return 1 + below(3); });
        const int skipped = below(3);
        const Rle8Window window{below(8), below(13), below(4)};

        Bytes expected = Bytes{}.Zeros(kStride * kLines);
        Bytes painted = expected;
        for (int line = 0; line < window.lines; ++line) {
            for (int x = 0; x < window.columns; ++x) {
                const auto pixel = pixels[kLines - 1 - skipped - line][window.firstColumn + x];
                expected[line * kStride + x] = pixel == kKey ? 0 : pixel;
            }
        }
        const Bytes data = EncodeRle8(pixels);
        PaintRle8(SkipRle8Lines(data, skipped).value(), window, kKey, painted, kStride);
        ASSERT_EQ(painted, expected) << round;
    }
}

TEST(Rle8, MirroredDataPaintsTheMirrorImageAndSkipsWhatTheDataSkips) {
    constexpr int kLines = 5;
    std::mt19937 random{2};
    // Small bytes, so that every kind of code comes up often.
    const auto small = [&] { return static_cast<std::uint8_t>(random() % 8); };
    for (int round = 0; round < 500; ++round) {
        const int width = 1 + static_cast<int>(random() % 20);
        Bytes data(random() % 80);
        std::ranges::generate(data, small);
        const Bytes mirrored = Bytes{}.Append(MirrorRle8(data, width, kLines));
        // Two backgrounds tell the pixels that the data paints from those that it skips.
        for (const std::uint8_t background : {0x00, 0xFF}) {
            Bytes expected(width * kLines, background);
            Bytes painted = expected;
            ExpandRle8(data, expected, width);
            for (auto row = expected.begin(); row != expected.end(); row += width)
                std::reverse(row, row + width);
            ExpandRle8(mirrored, painted, width);
            ASSERT_EQ(painted, expected) << round;
        }
    }
}

TEST(Rle8, LinesCannotBeSkippedAcrossADeltaOrTheEnd) {
    EXPECT_EQ(SkipRle8Lines(kData, 1).value().data(), &kData[10]);
    EXPECT_FALSE(SkipRle8Lines(Bytes{0, 2, 1, 0, 0, 0}, 1));
    EXPECT_FALSE(SkipRle8Lines(Bytes{0, 1, 0, 0}, 1));
}

TEST(IndexMap, ChangesIndicesAndNothingElse) {
    IndexMap plusTen{};
    std::iota(plusTen.begin(), plusTen.end(), 10);

    Bytes data = kData;
    MapRle8(data, plusTen);
    EXPECT_EQ(data,
              (Bytes{2, 15, 0, 3, 11, 12, 13, 0, 0, 0, 1, 16, 0, 2, 2, 1, 2, 17, 0, 1, 9, 9}));

    Bytes nibbles = {0x01, 0x52};
    MapBits4(nibbles, plusTen);
    EXPECT_EQ(nibbles, (Bytes{0xAB, 0xFC}));
}
