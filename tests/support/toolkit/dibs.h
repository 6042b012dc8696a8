// Builds the bytes of packed DIBs, BMP files and RLE8 data. It needs nothing of Windows.
//
//   TestDib{.pixels = {{1, 2}, {3, 4}}}.Packed()
//   TestDib{.pixels = SolidPixels(8, 4, 1), .bitCount = 1}.BmpFile()
#pragma once

#include <algorithm>

#include "tests/support/bytes.h"
#include "tests/support/toolkit/palettes.h"
#include "toolkit/formats/dib_view.h"

// Rows of pixel values, the top row first.
using Pixels = std::vector<std::vector<std::uint32_t>>;

inline Pixels SolidPixels(int width, int height, std::uint32_t value) {
    return Pixels(height, std::vector(width, value));
}

// One row as a DIB stores it: small pixels from the top of each byte down, and padded.
inline Bytes PackRow(const std::vector<std::uint32_t>& row, int bitCount) {
    Bytes bytes = Bytes{}.Zeros(RowBytes(std::ssize(row) * bitCount));
    for (std::size_t x = 0; x < row.size(); ++x) {
        const std::size_t bit = x * bitCount;
        if (bitCount < 8)
            bytes[bit / 8] |= row[x] << (8 - bitCount - bit % 8);
        for (int i = 0; i < bitCount / 8; ++i)
            bytes[bit / 8 + i] = row[x] >> 8 * i;
    }
    return bytes;
}

// Three or more pixels in a row that each differ from the next become a literal, all others runs.
inline Bytes EncodeRle8(const Pixels& pixels) {
    constexpr int kLongest = 255;
    Bytes data;
    for (auto row = pixels.rbegin(); row != pixels.rend(); ++row) {
        for (auto at = row->begin(); at != row->end();) {
            const auto limit = at + std::min<std::ptrdiff_t>(kLongest, row->end() - at);
            auto end = std::adjacent_find(at, limit);
            if (end - at >= 3) {
                data.U8(0, end - at).Append(Bytes(at, end));
                data.Zeros(data.size() % 2);
            } else {
                end = std::find_if(at, limit, [at](std::uint32_t pixel) { return pixel != *at; });
                data.U8(end - at, *at);
            }
            at = end;
        }
        data.U8(0, 0);
    }
    return data.U8(0, 1);
}

struct TestDib {
    Pixels pixels;
    int bitCount = 8;
    Colors colors = DefaultColors(bitCount);
    DibCompression compression = DibCompression::Rgb;
    int headerSize = kInfoHeaderSize;
    bool topDown = false;
    bool paletteMapped = false;  // Carries the marker, and no colour table.

    // A mask's 0 is black and its 1 white.
    static Colors DefaultColors(int bitCount) {
        if (bitCount == 1)
            return {{0, 0, 0}, {255, 255, 255}};
        return TestColors(bitCount <= 8 ? 1 << bitCount : 0);
    }

    Bytes Bits() const {
        if (compression == DibCompression::Rle8)
            return EncodeRle8(pixels);
        Bytes bits;
        for (std::size_t i = 0; i < pixels.size(); ++i)
            bits.Append(PackRow(pixels[topDown ? i : pixels.size() - 1 - i], bitCount));
        return bits;
    }

    Bytes Packed() const {
        Bytes dib = Header();
        for (const ColorEntry color : paletteMapped ? Colors{} : colors)
            dib.U8(color.blue, color.green, color.red).Zeros(headerSize != kCoreHeaderSize);
        return dib.Append(Bits());
    }

    Bytes BmpFile() const {
        const Bytes dib = Packed();
        const std::size_t size = kBmpFileHeaderSize + dib.size();
        return Bytes{}.Text("BM").I32(size, 0, size - Bits().size()).Append(dib);
    }

private:
    // BitFields gives 16-bit pixels five bits of red, six of green and five of blue.
    Bytes Header() const {
        const int width = pixels.front().size();
        const int height = pixels.size();
        if (headerSize == kCoreHeaderSize)
            return Bytes{}.I32(headerSize).I16(width, height, 1, bitCount);

        Bytes header = Bytes{}.I32(headerSize, width, topDown ? -height : height).I16(1, bitCount);
        header.I32(compression, Bits().size(), 0, 0, colors.size());
        header.I32(paletteMapped ? PaletteMappedMarker : 0);
        if (compression == DibCompression::BitFields)
            header.I32(0xF800, 0x07E0, 0x001F);
        header.resize(std::max<std::size_t>(header.size(), headerSize));
        return header;
    }
};
