#include "toolkit/gdi/remapping.h"

#include <gmock/gmock.h>

#include "tests/support/toolkit/pictures.h"
#include "tests/support/toolkit/toolkit_fixture.h"
#include "toolkit/gdi/dib_conversion.h"
#include "toolkit/gdi/palette_handles.h"

namespace {

const Picture kPicture = {"RGBYY", "WKKKR"};

// The picture's colours in reverse order, and then others.
UniquePalette ReversedPalette(int count) {
    const Colors own = DibOf(kPicture).colors;
    Colors colors(own.rbegin(), own.rend());
    colors.resize(count, {90, 90, 90});
    return MakePalette(colors);
}

using Remapping = ToolkitFixture;

}  // namespace

TEST_F(Remapping, PixelsKeepTheirColoursUnderThePalettesTable) {
    const struct {
        int bitCount, headerSize, oldCount, newCount;
        DibCompression compression = DibCompression::Rgb;
    } cases[] = {
        {8, 40, 16, 256}, {8, 40, 256, 6}, {8, 124, 6, 20},
        {8, 12, 256, 20}, {4, 40, 6, 16},  {8, 40, 6, 256, DibCompression::Rle8},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        TestDib made = DibOf(kPicture);
        made.bitCount = row.bitCount;
        made.headerSize = row.headerSize;
        made.compression = row.compression;
        made.colors.resize(row.oldCount);
        LockedBlock block = DuplicateToLocked(made.Packed());

        ASSERT_TRUE(RemapDibToPalette(block, ReversedPalette(row.newCount).get()));
        const DibView dib = ReadDib(BytesOf(block)).value();
        EXPECT_EQ(DibColorCount(dib), row.newCount);
        EXPECT_EQ(DibColor(dib, 0), (ColorEntry{255, 255, 0}));
        EXPECT_EQ(PictureOf(DibToDdb(dib.bytes, nullptr).get()), kPicture);
    }
}

TEST_F(Remapping, AGivenTableIsUsedInPlaceOfTheNearestColours) {
    LockedBlock block = DuplicateToLocked(DibOf({"KWR"}).Packed());
    ASSERT_TRUE(RemapDibWithTable(block, ReversedPalette(20).get(), IndexMap{0, 1, 2}, 3));
    EXPECT_EQ(DibColorCount(ReadDib(BytesOf(block)).value()), 3);
    EXPECT_EQ(PictureOf(DibToDdb(BytesOf(block), nullptr).get()), Picture{"YBG"});
}

TEST_F(Remapping, OtherDibsAreLeftAlone) {
    const Pixels pixels = {{0, 1}};
    for (const Bytes& bytes : {TestDib{.pixels = pixels, .bitCount = 1}.Packed(),
                               TestDib{.pixels = pixels, .bitCount = 24}.Packed(),
                               TestDib{.pixels = pixels, .colors = TestColors(300)}.Packed(),
                               Bytes{}.Text("no bitmap")}) {
        LockedBlock block = DuplicateToLocked(bytes);
        EXPECT_FALSE(RemapDibToPalette(block, ReversedPalette(16).get()));
        EXPECT_EQ(Bytes{}.Append(BytesOf(block)), bytes);
    }
}

TEST_F(Remapping, AnIndexGivesWayToTheNearestColourThatIsNotItsOwn) {
    const UniquePalette palette =
        MakePalette(Colors{{0, 0, 0}, {250, 0, 0}, {250, 0, 0}, {200, 0, 0}, {0, 0, 255}});
    BITMAPINFOHEADER header;
    DibInitHeader(header, 4, 1, 8);
    Bytes bits = {0, 1, 2, 1, /* beyond the image */ 1};

    ReplaceDibIndexByColour(header, bits, palette.get(), 1, RGB(255, 0, 0));
    EXPECT_EQ(bits, (Bytes{0, 3, 2, 3, 1}));
    ReplaceDibIndexByColour(header, bits, palette.get(), 0, RGB(0, 0, 200));
    EXPECT_EQ(bits, (Bytes{4, 3, 2, 3, 1}));

    header.biCompression = BI_RLE8;
    ReplaceDibIndex(header, bits, 3, 0);
    EXPECT_EQ(bits, (Bytes{4, 3, 2, 3, 1}));
}
