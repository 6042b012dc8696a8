// The headers by which DIBs are described to GDI.
#pragma once

#include <array>

#include "platform/win32/win32.h"
#include "toolkit/formats/dib_view.h"

// A BITMAPINFO with room for a whole colour table.
struct DibInfo {
    BITMAPINFOHEADER header{};
    std::array<RGBQUAD, kMaxColors> colors{};

    BITMAPINFO* get() { return reinterpret_cast<BITMAPINFO*>(this); }
    const BITMAPINFO* get() const { return reinterpret_cast<const BITMAPINFO*>(this); }

    // The header and that many colours, as a packed DIB begins.
    ByteView Packed(int colorCount) const {
        return {reinterpret_cast<const std::uint8_t*>(this),
                sizeof header + colorCount * sizeof(RGBQUAD)};
    }
};

// Describes the DIB with a 40-byte header, whichever it came with. GDI is never shown the header
// from outside, only this one, whose sizes are true.
DibInfo MakeDibInfo(const DibView& dib);

// An uncompressed image of the least of 1, 4, 8 and 24 bits that holds the depth asked for.
void DibInitHeader(BITMAPINFOHEADER& header, int width, int height, int bitsPerPixel);

// The size of the packed DIB in a global block; 0 unless it is a sound one with an info header.
std::size_t DibHandleSize(HGLOBAL block);

constexpr int DibWidth(const BITMAPINFOHEADER& header) {
    return header.biWidth;
}

constexpr int DibHeight(const BITMAPINFOHEADER& header) {
    return header.biHeight;
}

constexpr int DibRowBytes(const BITMAPINFOHEADER& header) {
    return static_cast<int>(RowBytes(std::int64_t{header.biBitCount} * header.biWidth));
}

// The bytes of all the rows, uncompressed.
constexpr std::size_t DibImageBytes(const BITMAPINFOHEADER& header) {
    const std::int64_t height = header.biHeight;
    return static_cast<std::size_t>(DibRowBytes(header) * (height < 0 ? -height : height));
}

// Whether the header describes an uncompressed bitmap that has pixels, and all of them in the bits.
constexpr bool HoldsRows(const BITMAPINFOHEADER& header, ByteView bits) {
    return (header.biCompression == BI_RGB || header.biCompression == BI_BITFIELDS) &&
           header.biWidth > 0 && DibImageBytes(header) > 0 && DibImageBytes(header) <= bits.size();
}

constexpr RGBQUAD ToRgbQuad(ColorEntry color) {
    return {color.blue, color.green, color.red, 0};
}
