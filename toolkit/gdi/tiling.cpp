#include "toolkit/gdi/tiling.h"

#include "toolkit/gdi/bitmap_dc.h"
#include "toolkit/gdi/bitmap_loading.h"
#include "toolkit/gdi/bitmaps.h"

namespace {

// The grid line at or before a coordinate, which may be negative.
int GridLineBefore(int coordinate, int spacing) {
    return coordinate - (coordinate % spacing + spacing) % spacing;
}

}  // namespace

bool TileBitmap(HDC dc, HBITMAP bitmap, const RECT& rect, HPALETTE palette, DWORD rasterOperation) {
    const SIZE size = RectSize(BitmapRect(bitmap));
    const BitmapDC source{bitmap, dc};
    if (!source || size.cx < 1 || size.cy < 1)
        return false;

    const PaletteSelection selected{source.get(), palette};
    for (int y = GridLineBefore(rect.top, size.cy); y < rect.bottom; y += size.cy) {
        for (int x = GridLineBefore(rect.left, size.cx); x < rect.right; x += size.cx) {
            const RECT part = Intersection(RectAt({x, y}, size), rect);
            BitBlt(dc, part.left, part.top, RectWidth(part), RectHeight(part), source.get(),
                   part.left - x, part.top - y, rasterOperation);
        }
    }
    return true;
}

bool TileBitmapMasked(HDC dc, HBITMAP bitmap, const RECT& rect, HPALETTE palette, HDC mask) {
    if (!mask)
        return TileBitmap(dc, bitmap, rect, palette, SRCCOPY);

    // Inverting twice restores what the mask keeps, and leaves the tiles where it clears.
    if (!TileBitmap(dc, bitmap, rect, palette, SRCINVERT))
        return false;
    BitBlt(dc, rect.left, rect.top, RectWidth(rect), RectHeight(rect), mask, rect.left, rect.top,
           SRCAND);
    return TileBitmap(dc, bitmap, rect, palette, SRCINVERT);
}

bool TileBitmapResource(HDC dc, const RECT& rect, HMODULE module, int id, HPALETTE palette,
                        DWORD rasterOperation) {
    const UniqueBitmap bitmap = LoadBitmapResourceAsDdb(module, id, palette);
    return TileBitmap(dc, bitmap.get(), rect, palette, rasterOperation);
}

bool TileBitmapResourceMasked(HDC dc, const RECT& rect, HMODULE module, int id, HPALETTE palette,
                              HDC mask) {
    const UniqueBitmap bitmap = LoadBitmapResourceAsDdb(module, id, palette);
    return TileBitmapMasked(dc, bitmap.get(), rect, palette, mask);
}
