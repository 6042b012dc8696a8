#include "toolkit/graphics/offscreen_canvas.h"

#include "toolkit/gdi/bitmaps.h"
#include "toolkit/gdi/dib_conversion.h"
#include "toolkit/graphics/palette.h"

Status CMoxOffscreenCanvas::Create(const RECT& rect, CMoxPalette* palette, int depth) {
    SetPalette(palette);
    rect_ = rect;
    const WindowDC screen;
    if (!screen)
        return StatusNoMemory;

    const bool monochrome = depth == 1;
    const auto [width, height] = RectSize(rect);
    depth_ = monochrome
                 ? 1
                 : GetDeviceCaps(screen.get(), BITSPIXEL) * GetDeviceCaps(screen.get(), PLANES);
    UniqueBitmap bitmap{monochrome ? CreateBitmap(width, height, 1, 1, nullptr)
                                   : CreateCompatibleBitmap(screen.get(), width, height)};
    const Status status = Select(bitmap.get());
    ownBitmap_ = std::move(bitmap);
    return status;
}

Status CMoxOffscreenCanvas::Wrap(HBITMAP bitmap, CMoxPalette* palette) {
    SetPalette(palette);
    rect_ = BitmapRect(bitmap);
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
    selection_.reset();
    UniqueGlobal dib = DdbRectToDib(bitmap_, &rect, HandleOf(GetPalette()), compress);
    selection_.emplace(dc_.get(), bitmap_);
    SetDrawingFlag(false);
    return dib;
}

Status CMoxOffscreenCanvas::Select(HBITMAP bitmap) {
    selection_.reset();
    bitmap_ = bitmap;
    dc_.reset(CreateCompatibleDC(nullptr));
    port_ = std::make_unique<CMoxPort>(dc_.get());
    return selection_.emplace(dc_.get(), bitmap) ? StatusOk : StatusNoMemory;
}
