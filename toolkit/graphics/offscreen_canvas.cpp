#include "toolkit/graphics/offscreen_canvas.h"

#include "toolkit/gdi/bitmaps.h"
#include "toolkit/gdi/dib_conversion.h"
#include "toolkit/graphics/palette.h"

Status CMoxOffscreenCanvas::Create(const RECT& rect, CMoxPalette* palette, int depth) {
    SetPalette(palette);
    m_rect = rect;
    const WindowDC screen;
    if (!screen)
        return StatusNoMemory;

    const bool monochrome = depth == 1;
    const auto [width, height] = RectSize(rect);
    m_depth = monochrome
                  ? 1
                  : GetDeviceCaps(screen.get(), BITSPIXEL) * GetDeviceCaps(screen.get(), PLANES);
    UniqueBitmap bitmap{monochrome ? CreateBitmap(width, height, 1, 1, nullptr)
                                   : CreateCompatibleBitmap(screen.get(), width, height)};
    const Status status = Select(bitmap.get());
    m_ownBitmap = std::move(bitmap);
    return status;
}

Status CMoxOffscreenCanvas::Wrap(HBITMAP bitmap, CMoxPalette* palette) {
    SetPalette(palette);
    m_rect = BitmapRect(bitmap);
    return Select(bitmap);
}

void CMoxOffscreenCanvas::DrawViaDib(const RECT& source, const RECT& destination) {
    if (const UniqueGlobal dib = MakePackedDib(source, false))
        DrawDib(GetCurrentPortDC(), destination, dib.get(), RectAt({}, RectSize(source)), nullptr);
}

UniqueGlobal CMoxOffscreenCanvas::MakePackedDib(const RECT& rect, bool compress) {
    if (GetDrawingFlag())
        return nullptr;

    // GDI gives out the pixels only of a bitmap that is in no device context.
    SetDrawingFlag(true);
    m_selection.reset();
    UniqueGlobal dib = DdbRectToDib(m_bitmap, &rect, HandleOf(GetPalette()), compress);
    m_selection.emplace(m_dc.get(), m_bitmap);
    SetDrawingFlag(false);
    return dib;
}

Status CMoxOffscreenCanvas::Select(HBITMAP bitmap) {
    m_selection.reset();
    m_bitmap = bitmap;
    m_dc.reset(CreateCompatibleDC(nullptr));
    m_port = std::make_unique<CMoxPort>(m_dc.get());
    return m_selection.emplace(m_dc.get(), bitmap) ? StatusOk : StatusNoMemory;
}
