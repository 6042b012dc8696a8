#include "toolkit/gdi/dib_header.h"

#include <algorithm>
#include <cstring>

#include "toolkit/core/memory.h"

DibInfo MakeDibInfo(const DibView& dib) {
    DibInfo info;
    BITMAPINFOHEADER& header = info.header;
    if (IsInfoHeader(dib))
        std::memcpy(&header, dib.header.data(), sizeof header);
    header.biSize = sizeof header;
    header.biWidth = dib.width;
    header.biHeight = dib.height;
    header.biPlanes = 1;
    header.biBitCount = dib.bitCount;
    header.biSizeImage = dib.bits.size();

    // Only the colours that a pixel can name matter to GDI.
    const int colorCount = dib.bitCount <= 8 ? std::min(DibColorCount(dib), 1 << dib.bitCount) : 0;
    header.biClrUsed = colorCount;
    for (int i = 0; i < colorCount; ++i)
        info.colors[i] = ToRgbQuad(DibColor(dib, i));
    if (!dib.colorMasks.empty())
        std::memcpy(info.colors.data(), dib.colorMasks.data(), dib.colorMasks.size());
    return info;
}

void DibInitHeader(BITMAPINFOHEADER& header, int width, int height, int bitsPerPixel) {
    header = {};
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = bitsPerPixel <= 1 ? 1 : bitsPerPixel <= 4 ? 4 : bitsPerPixel <= 8 ? 8 : 24;
    header.biSizeImage = DibImageBytes(header);
}

std::size_t DibHandleSize(HGLOBAL block) {
    const HandleLock lock{block};
    const std::optional<DibView> dib = ReadDib(lock.Span());
    return dib && IsInfoHeader(*dib) ? dib->bytes.size() : 0;
}
