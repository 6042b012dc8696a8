#include <gmock/gmock.h>

#include "tests/support/toolkit/compressed.h"
#include "tests/support/toolkit/pictures.h"
#include "tests/support/toolkit/toolkit_fixture.h"
#include "toolkit/gdi/bitmap_dc.h"
#include "toolkit/gdi/bitmap_loading.h"
#include "toolkit/gdi/dib_conversion.h"
#include "toolkit/gdi/dib_header.h"
#include "toolkit/gdi/lzss_unpacker.h"

namespace {

const Picture kPicture = {"RGBYY", "WKKKR", "BBGRW"};

TestDib Variant(void (*change)(TestDib&)) {
    TestDib dib = DibOf(kPicture);
    change(dib);
    return dib;
}

Picture PictureOfDib(const UniqueGlobal& block) {
    return PictureOf(DibHandleToDdb(block.get(), nullptr).get());
}

using Dibs = ToolkitFixture;

}  // namespace

TEST_F(Dibs, AHeaderTakesTheNextDepthUp) {
    for (const auto& [asked, depth, size] :
         {std::array{0, 1, 8}, {2, 4, 8}, {5, 8, 8}, {16, 24, 24}}) {
        BITMAPINFOHEADER header;
        DibInitHeader(header, 3, 2, asked);
        EXPECT_EQ(header.biBitCount, depth);
        EXPECT_EQ(header.biSizeImage, static_cast<DWORD>(size));
    }
}

TEST_F(Dibs, BmpFilesOfEveryLayoutLoad) {
    const TestDib cases[] = {
        DibOf(kPicture),
        Variant([](TestDib& dib) { dib.bitCount = 4; }),
        Variant([](TestDib& dib) { dib.headerSize = 108; }),
        Variant([](TestDib& dib) { dib.headerSize = 124; }),
        Variant([](TestDib& dib) { dib.headerSize = 12, dib.colors.resize(256); }),
        Variant([](TestDib& dib) { dib.topDown = true; }),
        Variant([](TestDib& dib) { dib.compression = DibCompression::Rle8; }),
    };
    const TempFolder folder;
    for (const TestDib& dib : cases) {
        SCOPED_TRACE(&dib - cases);
        const std::string path = folder.Write("A.BMP", dib.BmpFile().Text("spare"));
        EXPECT_EQ(PictureOf(LoadBmpFile(path, nullptr).get()), kPicture);
        EXPECT_EQ(DibHandleSize(LoadBmpFileAsDib(path).get()),
                  dib.headerSize == 12 ? 0 : dib.Packed().size());
    }
}

TEST_F(Dibs, DamagedBmpFilesGiveNull) {
    const Bytes dib = DibOf(kPicture).Packed();
    const auto file = [&](const char* magic, std::size_t size) {
        return Bytes{}.Text(magic).I32(size, 0, 0).Append(dib);
    };
    const std::size_t size = 14 + dib.size();
    const Bytes cases[] = {Bytes{}.Text("BM"), file("XX", size),     file("BM", 5),
                           file("BM", 14),     file("BM", size - 1), file("BM", size + 1)};
    const TempFolder folder;
    for (const Bytes& bytes : cases) {
        const std::string path = folder.Write("A.BMP", bytes);
        EXPECT_FALSE(LoadBmpFileAsDib(path)) << &bytes - cases;
        EXPECT_FALSE(LoadBmpFile(path, nullptr)) << &bytes - cases;
    }
    EXPECT_FALSE(LoadBmpFile(folder.Path("MISSING.BMP"), nullptr));
}

TEST_F(Dibs, ResourcesLoadPlainOrCompressed) {
    const Bytes dib = DibOf(kPicture).Packed();
    resources.Add(kResBitmap, 1, dib).Add(kResCompressedDib, 2, CompressedResource(dib));
    const HMODULE module = LoadResources();
    CMoxLzssUnpacker unpacker;

    EXPECT_EQ(PictureOf(LoadBitmapResourceAsDdb(module, 1, nullptr).get()), kPicture);
    EXPECT_EQ(PictureOf(LoadCompressedDibAsDdb(2, &unpacker, nullptr).get()), kPicture);
    EXPECT_FALSE(LoadBitmapResourceAsDdb(module, 2, nullptr));
    EXPECT_FALSE(LoadCompressedDibAsDdb(1, &unpacker, nullptr));
    EXPECT_FALSE(LoadCompressedDibAsDdb(2, nullptr, nullptr));
}

TEST_F(Dibs, BitmapsSurviveTheWayThereAndBack) {
    const UniqueBitmap bitmap = BitmapOf(kPicture);
    const RECT part{1, 1, 4, 3};
    EXPECT_EQ(PictureOfDib(DdbRectToDib(bitmap.get(), nullptr, nullptr, true)), kPicture);
    EXPECT_EQ(PictureOfDib(DdbRectToDib(bitmap.get(), &part, nullptr, false)),
              (Picture{"KKK", "BGR"}));
    EXPECT_EQ(PictureOfDib(DdbToDib(MaskOf({"KW", "WW"}).get(), nullptr, false)),
              (Picture{"KW", "WW"}));
    EXPECT_FALSE(DdbToDib(nullptr, nullptr, false));
}

TEST_F(Dibs, APartIsDrawnFromTheSameRowsAtAnySize) {
    for (const TestDib& dib : {DibOf(kPicture), Variant([](TestDib& d) { d.topDown = true; })}) {
        SCOPED_TRACE(dib.topDown);
        const UniqueGlobal block = DuplicateToHandle(dib.Packed());
        const UniqueBitmap bitmap = BitmapOf({"WWWWW", "WWWWW", "WWWWW"});
        const BitmapDC dc{bitmap.get()};
        EXPECT_GT(DrawDib(dc.get(), {0, 0, 2, 1}, block.get(), {1, 0, 3, 1}, nullptr), 0);
        EXPECT_NE(DrawDib(dc.get(), {1, 1, 5, 3}, block.get(), {1, 0, 3, 1}, nullptr), 0);
        EXPECT_EQ(DrawDib(dc.get(), {0, 0, 5, 3}, nullptr, {0, 0, 5, 3}, nullptr), 0);
        EXPECT_EQ(PictureOf(dc.get(), {0, 0, 5, 3}), (Picture{"GBWWW", "WGGBB", "WGGBB"}));
    }
}

TEST_F(Dibs, BitFieldsAreDrawnButMakeNoBitmap) {
    const TestDib dib{
        .pixels = {{0xF800, 0x07E0}}, .bitCount = 16, .compression = DibCompression::BitFields};
    EXPECT_FALSE(DibToDdb(dib.Packed(), nullptr));

    const UniqueBitmap bitmap = BitmapOf({"WW"});
    const RECT all{0, 0, 2, 1};
    DrawDib(BitmapDC{bitmap.get()}.get(), all, DuplicateToHandle(dib.Packed()).get(), all, nullptr);
    EXPECT_EQ(PictureOf(bitmap.get()), Picture{"RG"});
}
