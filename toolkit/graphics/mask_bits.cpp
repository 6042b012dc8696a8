#include "toolkit/graphics/mask_bits.h"

#include "toolkit/gdi/bitmaps.h"

std::optional<MaskLayout> MaskLayout::Of(HBITMAP mask) {
    constexpr std::int64_t kSizeLimit = 65536;
    const BITMAP bitmap = DescribeBitmap(mask);

    // GDI hands out rows padded to 16 bits, even those of a DIB section.
    const int stride = (bitmap.bmWidth + 15) / 16 * 2;
    if (bitmap.bmPlanes != 1 || bitmap.bmBitsPixel != 1 ||
        std::int64_t{stride} * bitmap.bmHeight >= kSizeLimit)
        return std::nullopt;
    return MaskLayout{{0, 0, bitmap.bmWidth, bitmap.bmHeight}, stride};
}

std::optional<MaskBits> MaskBits::Read(HBITMAP mask) {
    const std::optional<MaskLayout> layout = MaskLayout::Of(mask);
    if (!layout)
        return std::nullopt;
    LockedBlock block = GlobalAllocLocked(layout->Size());
    if (!block || !GetBitmapBits(mask, static_cast<LONG>(layout->Size()), block.get()))
        return std::nullopt;
    return MaskBits{*layout, std::move(block)};
}

void MaskBits::WriteTo(HBITMAP mask) const {
    SetBitmapBits(mask, static_cast<DWORD>(m_layout.Size()), m_block.get());
}
