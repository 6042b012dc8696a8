#include "toolkit/graphics/dib_section.h"

#include "toolkit/gdi/palette_handles.h"

Status DibSection::Create(const DibInfo& info) {
    m_info = info;
    void* bits = nullptr;
    m_bitmap.reset(CreateDIBSection(nullptr, m_info.get(), DIB_RGB_COLORS, &bits, nullptr, 0));
    m_bits = {};
    if (!m_bitmap)
        return StatusNoMemory;
    m_bits = {static_cast<std::uint8_t*>(bits), DibImageBytes(info.header)};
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
