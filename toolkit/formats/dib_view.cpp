#include "toolkit/formats/dib_view.h"

#include <cstdlib>
#include <limits>

namespace {

constexpr std::uint16_t kBmpMagic = 0x4D42;  // "BM"
constexpr std::size_t kColorMasksSize = 12;

// Two bytes of run-length data can stand for an image of any size, so its block does not vouch for
// the memory that expanding it takes.
constexpr std::int64_t kMaxExpandedBytes = 4096 * 4096;

// What a header says of the parts behind it.
struct DibSizes {
    std::size_t image = 0;
    std::size_t colors = 0;
};

std::size_t ColorEntrySize(const DibView& dib) {
    return IsInfoHeader(dib) ? 4 : 3;
}

std::size_t ColorsOfDepth(int bitCount) {
    return bitCount == 1 || bitCount == 4 || bitCount == 8 ? 1U << bitCount : 0;
}

DibSizes ReadCoreHeader(DibView& dib) {
    ByteReader reader{dib.header};
    reader.Skip(4);  // The header's size.
    dib.width = reader.U16();
    dib.height = reader.U16();
    reader.Skip(2);  // The planes.
    dib.bitCount = reader.U16();
    return {.colors = ColorsOfDepth(dib.bitCount)};
}

DibSizes ReadInfoHeader(DibView& dib, bool heedMarker) {
    ByteReader reader{dib.header};
    reader.Skip(4);  // The header's size.
    dib.width = reader.I32();
    dib.height = reader.I32();
    reader.Skip(2);  // The planes.
    dib.bitCount = reader.U16();
    dib.compression = DibCompression{reader.U32()};
    const std::uint32_t imageSize = reader.U32();
    reader.Skip(8);  // The resolution.
    const std::uint32_t colorsUsed = reader.U32();
    dib.paletteMapped = heedMarker && reader.U32() == PaletteMappedMarker;

    if (dib.paletteMapped)
        return {.image = imageSize};
    if (colorsUsed != 0)
        return {.image = imageSize, .colors = static_cast<std::uint16_t>(colorsUsed)};
    return {.image = imageSize, .colors = ColorsOfDepth(dib.bitCount)};
}

bool HasPossibleDepth(const DibView& dib) {
    switch (dib.compression) {
    case DibCompression::Rle8:
        return dib.bitCount == 8;
    case DibCompression::Rle4:
        return dib.bitCount == 4;
    case DibCompression::BitFields:
        return dib.bitCount == 16 || dib.bitCount == 32;
    default:
        return ColorsOfDepth(dib.bitCount) != 0 || dib.bitCount == 16 || dib.bitCount == 24 ||
               dib.bitCount == 32;
    }
}

bool HasPossibleSize(const DibView& dib) {
    if (dib.width < 1 || dib.height == 0 || (dib.height < 0 && !IsUncompressed(dib)))
        return false;
    const std::int64_t limit =
        IsUncompressed(dib) ? std::numeric_limits<int>::max() : kMaxExpandedBytes;
    return RowBytes(std::int64_t{dib.bitCount} * dib.width) <=
           limit / std::abs(std::int64_t{dib.height});
}

// The masks lie behind the first 40 bytes, which is inside a longer header.
void TakeColorMasks(ByteReader& reader, DibView& dib) {
    reader.Seek(kInfoHeaderSize);
    dib.colorMasks = reader.Take(kColorMasksSize);
    if (reader.Position() < dib.header.size())
        reader.Seek(dib.header.size());
}

ByteView TakeBits(ByteReader& reader, const DibView& dib, std::size_t statedSize) {
    if (IsUncompressed(dib))
        return reader.Take(DibRowBytes(dib) * DibRowCount(dib));
    return reader.Take(statedSize != 0 ? statedSize : reader.Remaining());
}

std::optional<DibView> ReadPackedDib(ByteView block, bool heedMarker) {
    ByteReader reader{block};
    DibView dib;
    dib.header = reader.Take(ByteReader{block}.U32());
    if (!IsInfoHeader(dib) && dib.header.size() != kCoreHeaderSize)
        return std::nullopt;

    const DibSizes sizes =
        IsInfoHeader(dib) ? ReadInfoHeader(dib, heedMarker) : ReadCoreHeader(dib);
    if (!HasPossibleDepth(dib) || !HasPossibleSize(dib))
        return std::nullopt;

    if (dib.compression == DibCompression::BitFields)
        TakeColorMasks(reader, dib);
    dib.colorTable = reader.Take(sizes.colors * ColorEntrySize(dib));
    dib.bits = TakeBits(reader, dib, sizes.image);
    if (!reader.Ok() || dib.bits.empty())
        return std::nullopt;
    dib.bytes = block.first(reader.Position());
    return dib;
}

}  // namespace

std::optional<DibView> ReadDib(ByteView block) {
    return ReadPackedDib(block, false);
}

std::optional<DibView> ReadCelDib(ByteView block) {
    return ReadPackedDib(block, true);
}

std::optional<std::size_t> ReadBmpFileHeader(ByteView fileHeader, std::uint64_t fileLength) {
    ByteReader reader{fileHeader};
    const std::uint16_t magic = reader.U16();
    const std::uint32_t size = reader.U32();
    reader.Seek(kBmpFileHeaderSize);
    if (!reader.Ok() || magic != kBmpMagic || size < kBmpFileHeaderSize || size > fileLength)
        return std::nullopt;
    return size - kBmpFileHeaderSize;
}

int DibColorCount(const DibView& dib) {
    return static_cast<int>(dib.colorTable.size() / ColorEntrySize(dib));
}

ColorEntry DibColor(const DibView& dib, int index) {
    const ByteView entry = dib.colorTable.subspan(index * ColorEntrySize(dib));
    return {.red = entry[2], .green = entry[1], .blue = entry[0]};
}
