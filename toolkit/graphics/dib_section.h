// A bitmap that GDI can draw on and whose pixels the program can reach as well.
#pragma once

#include "platform/win32/handles.h"
#include "toolkit/core/memory.h"
#include "toolkit/core/status.h"
#include "toolkit/gdi/dib_header.h"

class DibSection {
public:
    Status Create(const DibInfo& info);

    // Uncompressed and bottom-up, in the colours of a palette, which may be null.
    Status Create(SIZE size, int bitCount, HPALETTE palette);

    // Null or empty until the section has been created.
    HBITMAP Handle() const { return m_bitmap.get(); }
    ByteSpan Bits() const { return m_bits; }

    BITMAPINFO* Info() { return m_info.get(); }

private:
    DibInfo m_info;
    UniqueBitmap m_bitmap;
    ByteSpan m_bits;
};
