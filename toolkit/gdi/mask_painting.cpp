#include "toolkit/gdi/mask_painting.h"

#include "platform/win32/gdi_types.h"
#include "toolkit/gdi/bitmap_dc.h"

namespace {

// The brush where the source is black, the destination where it is white.
constexpr DWORD kBrushWhereBlack = 0x00B8074A;

bool PaintBrushThrough(HDC dc, HDC mask, POINT maskOrigin, const RECT& rect) {
    const BkColorScope background{dc, kWhite};
    const TextColorScope text{dc, kBlack};
    return BitBlt(dc, rect.left, rect.top, RectWidth(rect), RectHeight(rect), mask, maskOrigin.x,
                  maskOrigin.y, kBrushWhereBlack);
}

}  // namespace

bool PaintColourThroughMaskDC(HDC dc, HDC mask, const RECT& rect, COLORREF colour) {
    const UniqueBrush brush{CreateSolidBrush(colour)};
    const Selection selected{dc, brush.get()};
    return selected && PaintBrushThroughMaskDC(dc, mask, rect);
}

bool PaintBrushThroughMaskDC(HDC dc, HDC mask, const RECT& rect) {
    return PaintBrushThrough(dc, mask, {rect.left, rect.top}, rect);
}

bool PaintColourThroughMaskBitmap(HDC dc, HBITMAP mask, const RECT& rect, COLORREF colour) {
    const UniqueBrush brush{CreateSolidBrush(colour)};
    const Selection selected{dc, brush.get()};
    return selected && PaintBrushThroughMaskBitmap(dc, mask, rect);
}

bool PaintBrushThroughMaskBitmap(HDC dc, HBITMAP mask, const RECT& rect) {
    const BitmapDC source{mask};
    return source && PaintBrushThrough(dc, source.get(), {0, 0}, rect);
}

void FrameRectPat(HDC dc, const RECT& rect, int sideWidth, int barHeight, DWORD rasterOperation) {
    const int sideTop = rect.top + barHeight;
    const int sideHeight = RectHeight(rect) - 2 * barHeight;
    PatBlt(dc, rect.left, rect.top, RectWidth(rect), barHeight, rasterOperation);
    PatBlt(dc, rect.left, rect.bottom - barHeight, RectWidth(rect), barHeight, rasterOperation);
    PatBlt(dc, rect.left, sideTop, sideWidth, sideHeight, rasterOperation);
    PatBlt(dc, rect.right - sideWidth, sideTop, sideWidth, sideHeight, rasterOperation);
}
