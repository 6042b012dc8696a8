#include "toolkit/graphics/masks.h"

#include "toolkit/gdi/bitmap_dc.h"
#include "toolkit/gdi/bitmaps.h"
#include "toolkit/graphics/bit_rows.h"
#include "toolkit/graphics/geometry.h"
#include "toolkit/graphics/mask_bits.h"

namespace {

// The column of the first black pixel from `left` on; `right` when there is none before it.
int FirstBlack(ByteView row, int left, int right) {
    return EndOfRun(row, left, right - 1, ScanDirection::Right, true);
}

bool HasBlack(const MaskLayout& layout, ByteView bits, const RECT* area) {
    const RECT rect = Intersection(layout.rect, area ? *area : layout.rect);
    for (int y = rect.top; y < rect.bottom; ++y) {
        if (FirstBlack(layout.Row(bits, y), rect.left, rect.right) < rect.right)
            return true;
    }
    return false;
}

bool IsInterior(const MaskBits& bits, int x, int y, int reach) {
    return !GetMaskBit(bits.Row(y - 1), x) && !GetMaskBit(bits.Row(y + 1), x) &&
           EndOfRun(bits.Row(y), x - reach, x + reach, ScanDirection::Right, false) > x + reach;
}

}  // namespace

COLORREF GetBitmapPixel(int x, int y, HBITMAP bitmap) {
    if (!PointInRect(BitmapRect(bitmap), y, x))
        return kWhite;
    const Selection selected{kScratchDC.get(), bitmap};
    return selected ? GetPixel(kScratchDC.get(), x, y) : kWhite;
}

bool BitmapHitTest(int x, int y, HBITMAP bitmap) {
    return GetBitmapPixel(x, y, bitmap) != kWhite;
}

bool MaskHasBlack(HBITMAP mask, const RECT* area, ByteView bits) {
    if (bits.empty()) {
        const std::optional<MaskBits> own = MaskBits::Read(mask);
        return own && HasBlack(own->Layout(), own->Bytes(), area);
    }
    const std::optional<MaskLayout> layout = MaskLayout::Of(mask);
    return layout && bits.size() >= layout->Size() && HasBlack(*layout, bits, area);
}

RECT MaskBounds(HBITMAP mask) {
    constexpr int kWord = 16;
    const std::optional<MaskBits> bits = MaskBits::Read(mask);
    if (!bits)
        return {};

    const RECT& whole = bits->Layout().rect;
    RECT box{};
    for (int y = 0; y < whole.bottom; ++y) {
        const int first = FirstBlack(bits->Row(y), 0, whole.right);
        if (first == whole.right)
            continue;
        const int last = EndOfRun(bits->Row(y), whole.right - 1, first, ScanDirection::Left, true);
        box = Union(box, {first / kWord * kWord, y, (last / kWord + 1) * kWord, y + 1});
    }
    return Intersection(box, whole);
}

void MaskOutline(HBITMAP mask, int mode) {
    const std::optional<MaskBits> shapes = MaskBits::Read(mask);
    const std::optional<MaskBits> outlines = MaskBits::Read(mask);
    if (!shapes || !outlines)
        return;

    const int reach = mode > 1 ? 2 : 1;
    const RECT inner = Inflated(shapes->Layout().rect, -reach, -1);
    for (int y = inner.top; y < inner.bottom; ++y) {
        for (int x = inner.left; x < inner.right; ++x) {
            if (IsInterior(*shapes, x, y, reach))
                SetMaskBit(outlines->Row(y), x);
        }
    }
    outlines->WriteTo(mask);
}
