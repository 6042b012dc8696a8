#include "toolkit/graphics/mirror.h"

#include "tests/support/guarded_buffer.h"
#include "tests/support/toolkit/pictures.h"
#include "tests/support/toolkit/toolkit_fixture.h"
#include "toolkit/gdi/bitmap_dc.h"
#include "toolkit/gdi/dib_header.h"

namespace {

using Mirror = ToolkitFixture;

TEST_F(Mirror, ReversesTheRowsOfADibOfAnyWidth) {
    for (const int depth : {1, 2, 4, 8, 16, 24, 32}) {
        for (int width = 1; width <= 35; ++width) {
            TestDib dib{SolidPixels(width, 2, 0), depth};
            std::uint32_t noise = width;
            for (auto& row : dib.pixels)
                std::ranges::generate(
                    row, [&] { return (noise = noise * 69069 + 12345678) >> (32 - depth); });

            BITMAPINFOHEADER header;
            DibInitHeader(header, width, 2, depth);
            header.biBitCount = depth;
            const GuardedBuffer bits{dib.Bits()};
            ASSERT_EQ(MirrorDibRows(header, bits.Span()), StatusOk);

            if (depth != 24)
                std::ranges::for_each(dib.pixels, std::ranges::reverse);
            ASSERT_EQ(Bytes{}.Append(bits.Span()), dib.Bits()) << width << " x " << depth;
        }
    }
}

TEST_F(Mirror, RefusesBitsThatAreNotRows) {
    BITMAPINFOHEADER header;
    DibInitHeader(header, 4, 2, 8);
    Bytes bits = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(MirrorDibRows(header, std::span{bits}.first(7)), StatusUnsupported);
    header.biCompression = BI_RLE8;
    EXPECT_EQ(MirrorDibRows(header, bits), StatusUnsupported);
    EXPECT_EQ(bits.front(), 1);
}

TEST_F(Mirror, TurnsAMaskButNoColourBitmap) {
    const UniqueBitmap mask = MaskOf({"KWWWWWWWW", "WKKWWWWWK"});
    EXPECT_EQ(MirrorBitmap(mask.get()), StatusOk);
    EXPECT_EQ(PictureOf(mask.get()), (Picture{"WWWWWWWWK", "KWWWWWKKW"}));

    const UniqueBitmap colour = BitmapOf({"RG"});
    EXPECT_EQ(MirrorBitmap(colour.get()), StatusNoMemory);
    EXPECT_EQ(PictureOf(colour.get()), Picture{"RG"});
}

TEST_F(Mirror, TurnsADeviceBitmapInPlaceOrIntoANewOne) {
    const UniqueBitmap scratch = BitmapOf(Picture(3, "KKKKK"));
    const UniqueDC first{CreateCompatibleDC(nullptr)};
    const BitmapDC second{scratch.get()};
    for (const bool inPlace : {true, false}) {
        UniqueBitmap bitmap = BitmapOf({"RGB", "YWK"});
        const HBITMAP before = bitmap.get();
        EXPECT_EQ(MirrorDdb(bitmap, first.get(), second.get(), inPlace), StatusOk);
        EXPECT_EQ(PictureOf(bitmap.get()), (Picture{"BGR", "KWY"}));
        EXPECT_EQ(bitmap.get() == before, inPlace);
        EXPECT_EQ(GetCurrentObject(second.get(), OBJ_BITMAP), scratch.get());
    }
}

}  // namespace
