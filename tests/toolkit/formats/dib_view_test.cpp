#include <gmock/gmock.h>

#include "tests/support/guarded_buffer.h"
#include "tests/support/toolkit/dibs.h"

namespace {

const Pixels kPixels = {{0, 1, 0}, {1, 1, 0}};

// Offsets in an info header.
enum Field { kSize = 0, kWidth = 4, kHeight = 8, kPlanes = 12, kImageSize = 20, kColorsUsed = 32 };

Bytes Patched(const TestDib& dib, Field field, std::int64_t value) {
    Bytes bytes = dib.Packed();
    std::ranges::copy(Bytes{}.I32(value), bytes.begin() + field);
    return bytes;
}

}  // namespace

TEST(DibView, FindsThePartsOfEveryLayoutOnlyWhenAllAreThere) {
    using enum DibCompression;
    const struct {
        TestDib dib;
        std::ptrdiff_t bitsOffset;
    } cases[] = {
        {{.pixels = kPixels}, 40 + 256 * 4},
        {{.pixels = kPixels, .bitCount = 1, .headerSize = 12}, 12 + 2 * 3},
        {{.pixels = kPixels, .bitCount = 4, .headerSize = 108}, 108 + 16 * 4},
        {{.pixels = kPixels, .colors = TestColors(5), .headerSize = 124}, 124 + 5 * 4},
        {{.pixels = kPixels, .colors = TestColors(2), .compression = Rle8}, 40 + 2 * 4},
        {{.pixels = kPixels, .bitCount = 16, .compression = BitFields}, 40 + 12},
        {{.pixels = kPixels, .bitCount = 16, .compression = BitFields, .headerSize = 124}, 124},
        {{.pixels = kPixels, .bitCount = 24, .topDown = true}, 40},
        {{.pixels = kPixels, .bitCount = 24, .colors = TestColors(300)}, 40 + 300 * 4},
    };
    for (const auto& [made, bitsOffset] : cases) {
        SCOPED_TRACE(bitsOffset);
        const Bytes block = made.Packed().Text("spare");
        const std::optional<DibView> dib = ReadDib(block);
        ASSERT_TRUE(dib);
        EXPECT_EQ(IsInfoHeader(*dib), made.headerSize != 12);
        EXPECT_EQ(DibWidth(*dib), 3);
        EXPECT_EQ(DibHeight(*dib), made.topDown ? -2 : 2);
        EXPECT_EQ(DibBits(*dib).data() - block.data(), bitsOffset);
        EXPECT_EQ(DibBits(*dib).size(), made.Bits().size());

        Colors colors;
        for (int i = 0; i < DibColorCount(*dib); ++i)
            colors.push_back(DibColor(*dib, i));
        EXPECT_EQ(colors, made.colors);

        for (std::size_t size = 0; size < dib->bytes.size(); ++size)
            ASSERT_FALSE(ReadDib(GuardedBuffer{dib->bytes.first(size)}.Span())) << size;
    }
}

TEST(DibView, RefusesAHeaderThatDescribesNoPossibleImage) {
    const TestDib plain{.pixels = kPixels};
    const TestDib encoded{.pixels = kPixels, .compression = DibCompression::Rle8};
    const Bytes cases[] = {
        Patched(plain, kSize, 20),
        Patched(plain, kSize, -1),
        Patched(plain, kWidth, 0),
        Patched(plain, kWidth, -3),
        Patched(plain, kWidth, INT32_MAX),
        Patched(plain, kHeight, 0),
        Patched(plain, kHeight, INT32_MIN),
        Patched(plain, kHeight, 0x40000001),  // Four bytes a row: the size wraps to 4.
        Patched(plain, kPlanes, 1 | 3 << 16),
        Patched(plain, kColorsUsed, 257),
        Patched(encoded, kPlanes, 1 | 24 << 16),
        Patched(encoded, kHeight, -2),
        Patched(encoded, kWidth, 100'000'000),
    };
    for (const Bytes& block : cases)
        EXPECT_FALSE(ReadDib(block)) << "case " << &block - cases;
}

TEST(DibView, WorksOutTheSizesThatAHeaderLeavesOpen) {
    const TestDib plain{.pixels = kPixels, .bitCount = 4};
    const TestDib encoded{.pixels = kPixels, .compression = DibCompression::Rle8};
    EXPECT_EQ(DibColorCount(ReadDib(Patched(plain, kColorsUsed, 0)).value()), 16);
    EXPECT_EQ(ReadDib(Patched(plain, kImageSize, 0)).value().bits.size(), 8U);
    EXPECT_EQ(ReadDib(Patched(plain, kImageSize, 9999)).value().bits.size(), 8U);
    EXPECT_EQ(ReadDib(Patched(encoded, kImageSize, 0)).value().bits.size(), encoded.Bits().size());
}

TEST(DibView, OnlyACelsDibGoesWithoutItsColourTableWhenMarked) {
    const Bytes block = TestDib{.pixels = kPixels, .paletteMapped = true}.Packed();
    const DibView dib = ReadCelDib(block).value();
    EXPECT_TRUE(dib.paletteMapped);
    EXPECT_EQ(dib.bits.data(), &block[40]);
    EXPECT_FALSE(ReadDib(block));
    EXPECT_FALSE(ReadCelDib(TestDib{.pixels = kPixels}.Packed()).value().paletteMapped);
}

TEST(BmpFileHeader, MustNameASizeThatTheFileHolds) {
    const auto read = [](const char* magic, int size) {
        return ReadBmpFileHeader(Bytes{}.Text(magic).I32(size, 0, 0), 100);
    };
    EXPECT_EQ(read("BM", 100), 86U);
    EXPECT_EQ(read("BM", 60), 46U);
    EXPECT_FALSE(read("BM", 101));
    EXPECT_FALSE(read("BM", 13));
    EXPECT_FALSE(read("BA", 100));
}
