#include "toolkit/graphics/mirror.h"

#include <array>
#include <bit>
#include <cstdlib>

#include "toolkit/gdi/bitmap_dc.h"
#include "toolkit/gdi/bitmaps.h"
#include "toolkit/gdi/dib_header.h"
#include "toolkit/graphics/mask_bits.h"

namespace {

using ByteTable = std::array<std::uint8_t, 256>;

// Every byte with the pixels that it holds in the opposite order.
constexpr ByteTable ReversedBytes(int bitsPerPixel) {
    ByteTable table{};
    const int pixel = (1 << bitsPerPixel) - 1;
    for (int byte = 0; byte < std::ssize(table); ++byte) {
        for (int shift = 0; shift < 8; shift += bitsPerPixel)
            table[byte] |= (byte >> shift & pixel) << (8 - bitsPerPixel - shift);
    }
    return table;
}

// By the binary logarithm of the bits to a pixel.
constexpr std::array kReversedBytes{ReversedBytes(1), ReversedBytes(2), ReversedBytes(4)};

std::int64_t BitsPerRow(const RECT& rect, int bitsPerPixel) {
    return std::int64_t{RectWidth(rect)} * bitsPerPixel;
}

template <int UnitBytes>
void MirrorUnits(ByteSpan bits, int stride, int bitsPerPixel, const RECT& rect) {
    constexpr int kUnitBits = 8 * UnitBytes;
    const auto units =
        static_cast<int>((BitsPerRow(rect, bitsPerPixel) + kUnitBits - 1) / kUnitBits);
    for (int y = 0; y < RectHeight(rect); ++y) {
        for (int left = 0, right = units - 1; left < right; ++left, --right) {
            std::ranges::swap_ranges(bits.subspan(y * stride + left * UnitBytes, UnitBytes),
                                     bits.subspan(y * stride + right * UnitBytes, UnitBytes));
        }
    }
}

void ShiftRowLeft(ByteSpan row, int shift) {
    for (std::size_t i = 0; i < row.size(); ++i) {
        const int next = i + 1 < row.size() ? row[i + 1] : 0;
        row[i] = static_cast<std::uint8_t>(row[i] << shift | next >> (8 - shift));
    }
}

// Into the bitmap that the second device context holds.
Status DrawMirrored(HBITMAP bitmap, HDC first, HDC second, bool copyBack) {
    const Selection source{first, bitmap};
    const auto [width, height] = RectSize(BitmapRect(bitmap));
    if (!source ||
        !StretchBlt(second, width - 1, 0, -width, height, first, 0, 0, width, height, SRCCOPY))
        return StatusNoMemory;
    if (copyBack)
        BitBlt(first, 0, 0, width, height, second, 0, 0, SRCCOPY);
    return StatusOk;
}

}  // namespace

Status MirrorBitmap(HBITMAP mask) {
    const std::optional<MaskBits> bits = MaskBits::Read(mask);
    if (!bits)
        return StatusNoMemory;
    MirrorRowBits(bits->Bytes(), bits->Layout().stride, 1, bits->Layout().rect);
    bits->WriteTo(mask);
    return StatusOk;
}

Status MirrorDdb(UniqueBitmap& bitmap, HDC first, HDC second, bool inPlace) {
    if (inPlace)
        return DrawMirrored(bitmap.get(), first, second, true);

    const BITMAP format = DescribeBitmap(bitmap.get());
    UniqueBitmap mirrored{CreateBitmap(format.bmWidth, format.bmHeight, format.bmPlanes,
                                       format.bmBitsPixel, nullptr)};
    const Selection target{second, mirrored.get()};
    if (!target)
        return StatusNoMemory;
    const Status status = DrawMirrored(bitmap.get(), first, second, false);
    if (!Failed(status))
        bitmap = std::move(mirrored);
    return status;
}

Status MirrorDibRows(const BITMAPINFOHEADER& header, ByteSpan bits) {
    if (!HoldsRows(header, bits))
        return StatusUnsupported;
    const RECT rect{0, 0, header.biWidth, std::abs(header.biHeight)};
    const int stride = DibRowBytes(header);
    const int depth = header.biBitCount;
    if (depth == 1 || depth == 2 || depth == 4)
        MirrorRowBits(bits, stride, depth, rect);
    else if (depth == 8)
        MirrorRowBytes(bits, stride, depth, rect);
    else if (depth == 16)
        MirrorRowWords(bits, stride, depth, rect);
    else if (depth == 32)
        MirrorRowDwords(bits, stride, depth, rect);
    return StatusOk;
}

void MirrorRowBits(ByteSpan bits, int stride, int bitsPerPixel, const RECT& rect) {
    const ByteTable& reversed = kReversedBytes[std::countr_zero<unsigned>(bitsPerPixel)];
    const std::int64_t usedBits = BitsPerRow(rect, bitsPerPixel);
    const auto usedBytes = static_cast<int>((usedBits + 7) / 8);
    const auto spareBits = static_cast<int>(std::int64_t{usedBytes} * 8 - usedBits);

    MirrorRowBytes(bits, stride, bitsPerPixel, rect);
    for (int y = 0; y < RectHeight(rect); ++y) {
        const ByteSpan row = bits.subspan(y * stride, stride);
        for (std::uint8_t& byte : row.first(usedBytes))
            byte = reversed[byte];

        // The spare bits of the last byte have come to the front.
        if (spareBits != 0)
            ShiftRowLeft(row, spareBits);
    }
}

void MirrorRowBytes(ByteSpan bits, int stride, int bitsPerPixel, const RECT& rect) {
    MirrorUnits<1>(bits, stride, bitsPerPixel, rect);
}

void MirrorRowWords(ByteSpan bits, int stride, int bitsPerPixel, const RECT& rect) {
    MirrorUnits<2>(bits, stride, bitsPerPixel, rect);
}

void MirrorRowDwords(ByteSpan bits, int stride, int bitsPerPixel, const RECT& rect) {
    MirrorUnits<4>(bits, stride, bitsPerPixel, rect);
}
