// Reads a packed DIB (header, colour table and bits in one block) and the BMP file that holds one.
#pragma once

#include <optional>

#include "platform/formats/byte_reader.h"
#include "toolkit/formats/color_entry.h"

constexpr std::size_t kCoreHeaderSize = 12;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::size_t kBmpFileHeaderSize = 14;

// In biClrImportant: the pixels are indices of the stage's palette already, and follow the header
// with no colour table between.
constexpr std::uint32_t PaletteMappedMarker = 0x10000666;

// The values of biCompression. A DIB may carry another, which nothing here can draw.
enum class DibCompression : std::uint32_t { Rgb, Rle8, Rle4, BitFields };

// A packed DIB whose parts are known to lie inside its block. It borrows the block's bytes.
struct DibView {
    ByteView bytes;  // From the start of the header to the end of the bits.
    ByteView header;
    ByteView colorMasks;  // Three 32-bit masks for BitFields; otherwise empty.
    ByteView colorTable;
    ByteView bits;  // All the rows of an uncompressed image, or the compressed data.

    int width = 0;   // At least 1.
    int height = 0;  // Never 0; negative when the top row comes first.
    int bitCount = 0;
    DibCompression compression = DibCompression::Rgb;
    bool paletteMapped = false;
};

// None when a part does not fit the block, or the header describes no possible image. The bytes of
// the image's rows, once expanded, always fit an int.
std::optional<DibView> ReadDib(ByteView block);

// As ReadDib, but heeds the PaletteMappedMarker, as the DIB cels do.
std::optional<DibView> ReadCelDib(ByteView block);

// The size of the packed DIB that follows a BMP file's header. None when it is no such header, or
// names a size that a file of this length cannot hold.
std::optional<std::size_t> ReadBmpFileHeader(ByteView fileHeader, std::uint64_t fileLength);

// Rows are padded to 32 bits.
constexpr std::int64_t RowBytes(std::int64_t bitsPerRow) {
    return (bitsPerRow + 31) / 32 * 4;
}

// The longer headers of later Windows versions begin with an info header, and count as one.
constexpr bool IsInfoHeader(const DibView& dib) {
    return dib.header.size() >= kInfoHeaderSize;
}

constexpr bool IsUncompressed(const DibView& dib) {
    return dib.compression == DibCompression::Rgb || dib.compression == DibCompression::BitFields;
}

constexpr int DibWidth(const DibView& dib) {
    return dib.width;
}

constexpr int DibHeight(const DibView& dib) {
    return dib.height;
}

constexpr int DibRowCount(const DibView& dib) {
    return dib.height < 0 ? -dib.height : dib.height;
}

constexpr int DibRowBytes(const DibView& dib) {
    return static_cast<int>(RowBytes(std::int64_t{dib.bitCount} * dib.width));
}

constexpr ByteView DibBits(const DibView& dib) {
    return dib.bits;
}

constexpr std::size_t DibColorTableBytes(const DibView& dib) {
    return dib.colorTable.size();
}

int DibColorCount(const DibView& dib);

// The index must be below DibColorCount.
ColorEntry DibColor(const DibView& dib, int index);
