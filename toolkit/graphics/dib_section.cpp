#include "toolkit/graphics/dib_section.h"

#include "toolkit/gdi/palette_handles.h"

Status DibSection::Create(const DibInfo& info) {
    info_ = info;
    void* bits = nullptr;
    bitmap_.reset(CreateDIBSection(nullptr, info_.get(), DIB_RGB_COLORS, &bits, nullptr, 0));
    bits_ = {};
    if (!bitmap_)
        return StatusNoMemory;
    bits_ = {static_cast<std::uint8_t*>(bits), DibImageBytes(info.header)};
    return StatusOk;
}

Status DibSection::Create(SIZE size, int bitCount, HPALETTE palette) {
    DibInfo info;
    info.header.biSize = sizeof(BITMAPINFOHEADER);
    info.header.biWidth = size.cx;
    info.header.biHeight = size.cy;
    info.header.biPlanes = 1;
    info.header.biBitCount = static_cast<WORD>(bitCount);
    info.header.biCompression = BI_RGB;
    DibColorTableFromPalette(info, palette);
    return Create(info);
}
