#include "toolkit/gdi/bitmaps.h"

#include <iterator>

#include "toolkit/gdi/bitmap_dc.h"

namespace {

// A new bitmap in the format of the given one, filled with a part of it.
UniqueBitmap CopyPartToSize(HBITMAP bitmap, const RECT& part, SIZE size, HPALETTE palette) {
    const BitmapDC source{bitmap};
    if (!source || size.cx < 1 || size.cy < 1)
        return nullptr;
    const BITMAP format = DescribeBitmap(bitmap);
    UniqueBitmap copy{CreateBitmap(size.cx, size.cy, format.bmPlanes, format.bmBitsPixel, nullptr)};
    const BitmapDC target{copy.get()};
    const PaletteSelection selected{source.get(), palette};
    if (!target || !StretchRect(target.get(), RectAt({}, size), source.get(), part, SRCCOPY))
        return nullptr;
    return copy;
}

}  // namespace

BITMAP DescribeBitmap(HBITMAP bitmap) {
    BITMAP description{};
    return GetObjectA(bitmap, sizeof description, &description) == sizeof description ? description
                                                                                      : BITMAP{};
}

RECT BitmapRect(HBITMAP bitmap) {
    const BITMAP description = DescribeBitmap(bitmap);
    return {0, 0, description.bmWidth, description.bmHeight};
}

UniqueBitmap CropBitmap(HBITMAP bitmap, const RECT& rect, HPALETTE palette) {
    return CopyPartToSize(bitmap, rect, RectSize(rect), palette);
}

UniqueBitmap CopyBitmap(HBITMAP bitmap, HPALETTE palette) {
    return CropBitmap(bitmap, BitmapRect(bitmap), palette);
}

UniqueBitmap StretchBitmapCopy(HBITMAP bitmap, const RECT& rect, HPALETTE palette) {
    return CopyPartToSize(bitmap, BitmapRect(bitmap), RectSize(rect), palette);
}

bool DrawBitmapAt(HDC dc, HBITMAP bitmap, int x, int y, HPALETTE palette, DWORD rasterOperation) {
    const BitmapDC source{bitmap, dc};
    if (!source)
        return false;
    const PaletteSelection selected{source.get(), palette};
    SetMapMode(source.get(), GetMapMode(dc));

    // A size is the distance between two points, whatever the origins of the target.
    const RECT pixels = BitmapRect(bitmap);
    POINT corners[] = {{0, 0}, {pixels.right, pixels.bottom}};
    DPtoLP(dc, corners, std::size(corners));
    POINT origin{};
    DPtoLP(source.get(), &origin, 1);
    return BitBlt(dc, x, y, corners[1].x - corners[0].x, corners[1].y - corners[0].y, source.get(),
                  origin.x, origin.y, rasterOperation);
}
