#include "tests/fuzz/fuzzer.h"
#include "tests/support/toolkit/dibs.h"

namespace {

void Use(const std::optional<DibView>& dib) {
    if (!dib)
        return;
    for (const ByteView part : {dib->bytes, dib->header, dib->colorMasks, dib->bits})
        Touch(part);
    for (int i = 0; i < DibColorCount(*dib); ++i)
        DibColor(*dib, i);

    const int expandedSize = DibRowBytes(*dib) * DibRowCount(*dib);
    Require(expandedSize > 0, "an image has pixels");
    Require(!IsUncompressed(*dib) || std::ssize(dib->bits) == expandedSize, "every row is there");
}

}  // namespace

std::vector<Bytes> Seeds() {
    const Pixels pixels = {{0, 1, 0, 1, 1}, {1, 1, 1, 0, 0}};
    const Colors few = TestColors(2);
    std::vector<Bytes> seeds;
    for (const TestDib& dib : std::vector<TestDib>{
             {.pixels = pixels, .bitCount = 1, .headerSize = kCoreHeaderSize},
             {.pixels = pixels, .bitCount = 4, .headerSize = 124},
             {.pixels = pixels, .colors = few, .compression = DibCompression::Rle8},
             {.pixels = pixels, .paletteMapped = true},
             {.pixels = pixels, .bitCount = 16, .compression = DibCompression::BitFields},
             {.pixels = pixels, .bitCount = 24, .topDown = true},
         })
        seeds.insert(seeds.end(), {dib.Packed(), dib.BmpFile()});
    return seeds;
}

void Fuzz(ByteView input) {
    Use(ReadDib(input));
    Use(ReadCelDib(input));
    if (const std::optional<std::size_t> size = ReadBmpFileHeader(input, input.size()))
        Use(ReadDib(input.subspan(kBmpFileHeaderSize, *size)));
}
