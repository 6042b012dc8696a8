#include "toolkit/blit/port_blit.h"

#include <vector>

#include "platform/win32/handles.h"
#include "toolkit/blit/blitter.h"
#include "toolkit/blit/rle8_renderer.h"
#include "toolkit/gdi/dib_header.h"

namespace {

// In device coordinates.
std::vector<RECT> ClipRects(HDC dc) {
    const UniqueRegion region{CreateRectRgn(0, 0, 0, 0)};
    if (GetClipRgn(dc, region.get()) != 1)
        return {};

    // The data is a header of the size of two rectangles, and then the rectangles.
    constexpr std::size_t kHeaderRects = 2;
    static_assert(sizeof(RGNDATAHEADER) == kHeaderRects * sizeof(RECT));
    const DWORD size = GetRegionData(region.get(), 0, nullptr);
    std::vector<RECT> data(size / sizeof(RECT));
    if (data.size() < kHeaderRects ||
        !GetRegionData(region.get(), size, reinterpret_cast<RGNDATA*>(data.data())))
        return {};
    return {data.begin() + kHeaderRects, data.end()};
}

bool DrawImage(const BlitTarget& target, const RECT& to, const BlitSource& source, const RECT& from,
               int key) {
    if (source.header.biCompression == BI_RGB)
        return BlitDib(target, to, source, from, key);
    return target.header.biBitCount == 8 && DrawRle8(target, {to.left, to.top}, source, from, key);
}

}  // namespace

ByteSpan PortPixels(const CMoxPort& port) {
    const BITMAPINFO* info = port.GetBitmapInfo();
    if (!info || !port.GetBits())
        return {};
    GdiFlush();
    return {port.GetBits(), DibImageBytes(info->bmiHeader)};
}

POINT PortOrigin(const CMoxPort& port) {
    POINT origin{};
    GetViewportOrgEx(port.GetHDC(), &origin);
    return origin;
}

bool BlitToPort(const CMoxPort& port, const RECT& to, const BlitSource& source, const RECT& from,
                int key) {
    const ByteSpan pixels = PortPixels(port);
    if (pixels.empty())
        return false;
    BlitTarget target{port.GetBitmapInfo()->bmiHeader, pixels};
    const HDC dc = port.GetHDC();
    if (!dc)
        return DrawImage(target, to, source, from, key);

    RECT box{};
    if (GetClipBox(dc, &box) != COMPLEXREGION) {
        const POINT origin = PortOrigin(port);
        target.clip = Moved(box, origin.x, origin.y);
        return DrawImage(target, to, source, from, key);
    }
    for (const RECT& rect : ClipRects(dc)) {
        target.clip = rect;
        if (!DrawImage(target, to, source, from, key))
            return false;
    }
    return true;
}
