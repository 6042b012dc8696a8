#include "toolkit/gdi/dib_conversion.h"

#include <algorithm>

#include "platform/win32/scopes.h"
#include "toolkit/core/memory.h"
#include "toolkit/gdi/bitmaps.h"
#include "toolkit/gdi/dib_header.h"
#include "toolkit/gdi/palette_handles.h"

namespace {

DWORD RunLengthCompression(int bitCount) {
    return bitCount == 8 ? BI_RLE8 : bitCount == 4 ? BI_RLE4 : BI_RGB;
}

// Only GDI knows how large the compressed bits will be, and some drivers do not say.
DWORD MeasureBits(HDC dc, HBITMAP bitmap, const BITMAPINFOHEADER& header) {
    DibInfo query{header};
    query.header.biSizeImage = 0;
    GetDIBits(dc, bitmap, 0, header.biHeight, nullptr, query.get(), DIB_RGB_COLORS);
    return query.header.biSizeImage != 0 ? query.header.biSizeImage : header.biSizeImage;
}

UniqueGlobal ReadBitsIntoDib(HDC dc, HBITMAP bitmap, const BITMAPINFOHEADER& header) {
    DibInfo info{header};
    const ByteView front = info.Packed(header.biBitCount <= 8 ? 1 << header.biBitCount : 0);
    UniqueGlobal block{GlobalAlloc(GHND, front.size() + header.biSizeImage)};
    const HandleLock lock{block.get()};
    if (!lock.get() || !GetDIBits(dc, bitmap, 0, header.biHeight, lock.get() + front.size(),
                                  info.get(), DIB_RGB_COLORS))
        return nullptr;
    info.header.biClrUsed = 0;  // The bits lie behind a whole table, whatever the driver counts.
    std::ranges::copy(front, lock.get());
    return block;
}

}  // namespace

UniqueBitmap DibToDdb(ByteView dib, HPALETTE palette, HDC dc) {
    if (!dc) {
        const WindowDC screen;
        return screen ? DibToDdb(dib, palette, screen.get()) : nullptr;
    }
    const std::optional<DibView> view = ReadDib(dib);
    if (!view || view->compression > DibCompression::Rle4)
        return nullptr;

    const PaletteSelection selected{dc, palette};
    selected.Realize();
    const DibInfo info = MakeDibInfo(*view);
    return UniqueBitmap{
        CreateDIBitmap(dc, &info.header, CBM_INIT, view->bits.data(), info.get(), DIB_RGB_COLORS)};
}

UniqueBitmap DibHandleToDdb(HGLOBAL block, HPALETTE palette, HDC dc) {
    return DibToDdb(HandleLock{block}.Span(), palette, dc);
}

UniqueGlobal DdbToDib(HBITMAP bitmap, HPALETTE palette, bool compress) {
    const BITMAP description = DescribeBitmap(bitmap);
    const WindowDC screen;
    if (description.bmWidth == 0 || !screen)
        return nullptr;

    BITMAPINFOHEADER header;
    DibInitHeader(header, description.bmWidth, description.bmHeight,
                  description.bmPlanes * description.bmBitsPixel);
    if (compress)
        header.biCompression = RunLengthCompression(header.biBitCount);

    const PaletteSelection selected{screen.get(), palette};
    selected.Realize();
    header.biSizeImage = MeasureBits(screen.get(), bitmap, header);
    return ReadBitsIntoDib(screen.get(), bitmap, header);
}

UniqueGlobal DdbRectToDib(HBITMAP bitmap, const RECT* rect, HPALETTE palette, bool compress) {
    if (!rect || *rect == BitmapRect(bitmap))
        return DdbToDib(bitmap, palette, compress);
    return DdbToDib(CropBitmap(bitmap, *rect, palette).get(), palette, compress);
}

int DrawDib(HDC dc, const RECT& destination, HGLOBAL block, const RECT& source, HPALETTE palette) {
    const HandleLock lock{block};
    const std::optional<DibView> dib = ReadDib(lock.Span());
    if (!dib || dib->compression > DibCompression::BitFields)
        return 0;

    const UniquePalette own = palette ? nullptr : PaletteFromDib(dib->bytes);
    const PaletteSelection selected{dc, palette ? palette : own.get(), PaletteRole::Background};
    const StretchModeScope mode{dc, COLORONCOLOR};
    const DibInfo info = MakeDibInfo(*dib);

    // GDI places a source rectangle by its distance from the DIB's bottom.
    const int rows = DibRowCount(*dib);
    const int fromBottom = rows - source.bottom;
    if (RectSize(destination) == RectSize(source)) {
        return SetDIBitsToDevice(dc, destination.left, destination.top, RectWidth(destination),
                                 RectHeight(destination), source.left, fromBottom, 0, rows,
                                 dib->bits.data(), info.get(), DIB_RGB_COLORS);
    }
    return StretchDIBits(dc, destination.left, destination.top, RectWidth(destination),
                         RectHeight(destination), source.left, fromBottom, RectWidth(source),
                         RectHeight(source), dib->bits.data(), info.get(), DIB_RGB_COLORS, SRCCOPY);
}
