// A bitmap that GDI can draw on and whose pixels the program can reach as well.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/win32/handles.h"
#include "toolkit/core/status.h"

// A BITMAPINFO with room for a whole colour table.
struct FullBitmapInfo {
    BITMAPINFOHEADER header{};
    std::array<RGBQUAD, 256> colours{};

    BITMAPINFO* Get() { return reinterpret_cast<BITMAPINFO*>(this); }
};

// Describes an uncompressed, bottom-up bitmap in the colours of a palette, which may be null.
FullBitmapInfo MakeBitmapInfo(SIZE size, int bitCount, HPALETTE palette);

class DibSection {
public:
    Status Create(const FullBitmapInfo& info);

    // Null or empty until the section has been created.
    HBITMAP Handle() const { return bitmap_.get(); }
    std::span<std::uint8_t> Bits() const { return bits_; }

    BITMAPINFO* Info() { return info_.Get(); }

private:
    FullBitmapInfo info_;
    UniqueBitmap bitmap_;
    std::span<std::uint8_t> bits_;
};
