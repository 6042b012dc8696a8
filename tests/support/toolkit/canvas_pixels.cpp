#include "tests/support/toolkit/canvas_pixels.h"

#include "toolkit/blit/port_blit.h"
#include "toolkit/gdi/bitmap_dc.h"
#include "toolkit/gdi/bitmaps.h"
#include "toolkit/gdi/dib_header.h"

COLORREF PixelOf(CMoxCanvas& canvas, int x, int y) {
    return GetPixel(DrawingScope{canvas}.DC(), x, y);
}

Picture PictureOf(CMoxCanvas& canvas) {
    return PictureOf(canvas, canvas.GetRect());
}

Picture PictureOf(CMoxCanvas& canvas, const RECT& rect) {
    return PictureOf(DrawingScope{canvas}.DC(), rect);
}

void Paint(CMoxCanvas& canvas, const Picture& picture) {
    const UniqueBitmap bitmap = BitmapOf(picture);
    const RECT from = BitmapRect(bitmap.get());
    const RECT to = Moved(from, canvas.GetRect().left, canvas.GetRect().top);
    StretchRect(DrawingScope{canvas}.DC(), to, BitmapDC{bitmap.get()}.get(), from, SRCCOPY);
}

Pixels IndicesOf(const CMoxCanvas& canvas) {
    const BITMAPINFOHEADER& header = canvas.GetPort()->GetBitmapInfo()->bmiHeader;
    const ByteView bits = PortPixels(*canvas.GetPort());
    Pixels pixels;
    for (int y = header.biHeight - 1; y >= 0; --y) {
        const ByteView row = bits.subspan(y * DibRowBytes(header), header.biWidth);
        pixels.emplace_back(row.begin(), row.end());
    }
    return pixels;
}

void FillIndices(CMoxCanvas& canvas, std::uint8_t index) {
    std::ranges::fill(PortPixels(*canvas.GetPort()), index);
}
