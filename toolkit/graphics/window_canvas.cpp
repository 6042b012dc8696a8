#include "toolkit/graphics/window_canvas.h"

#include <optional>
#include <utility>

#include "toolkit/gdi/bitmap_dc.h"
#include "toolkit/gdi/bitmaps.h"
#include "toolkit/graphics/palette.h"

// The port's device context or, when it has none, the window's for the length of one call.
class CMoxWindowCanvas::BorrowedDC {
public:
    explicit BorrowedDC(const CMoxWindowCanvas& canvas)
        : dc_(canvas.port_ ? canvas.port_->GetHDC() : nullptr) {
        if (!dc_ && canvas.window_)
            dc_ = borrowed_.emplace(canvas.window_).get();
    }

    HDC get() const { return dc_; }

private:
    std::optional<WindowDC> borrowed_;
    HDC dc_;
};

CMoxWindowCanvas::CMoxWindowCanvas(HWND window, CMoxPalette* palette)
    : port_(std::make_unique<CMoxPort>(nullptr, PortFlags::RealizePalette)),
      window_(window),
      palette_(palette) {
    if (const WindowDC dc{window}) {
        GetClientRect(window, &rect_);
        depth_ = GetDeviceCaps(dc.get(), BITSPIXEL);
    }
}

CMoxWindowCanvas::CMoxWindowCanvas(HDC dc, CMoxPalette* palette)
    : port_(std::make_unique<CMoxPort>(dc, PortFlags::RealizePalette)), palette_(palette) {
    SIZE extent{};
    GetWindowExtEx(dc, &extent);
    rect_ = RectAt({}, extent);
    depth_ = GetDeviceCaps(dc, BITSPIXEL);
}

CMoxWindowCanvas::~CMoxWindowCanvas() {
    while (!savedPorts_.empty())
        CMoxWindowCanvas::EndDrawing();
}

void CMoxWindowCanvas::ResetColours() {
    const BorrowedDC dc{*this};
    SetTextColor(dc.get(), kBlack);
    SetBkColor(dc.get(), kWhite);
}

void CMoxWindowCanvas::FillPortRect(const RECT* rect, DWORD rasterOperation) {
    const BorrowedDC dc{*this};
    const RECT area = ToDevice(rect ? *rect : rect_);
    PatBlt(dc.get(), area.left, area.top, RectWidth(area), RectHeight(area), rasterOperation);
}

void CMoxWindowCanvas::CopyToCurrentPort(const RECT& source, const RECT& destination) {
    const BorrowedDC dc{*this};
    const PaletteSelection palette{dc.get(), HandleOf(palette_)};
    StretchRect(GetCurrentPortDC(), destination, dc.get(), ToDevice(source), GetTransferMode());
}

void CMoxWindowCanvas::CopyToCurrentPortEx(const RECT& source, const RECT& destination) {
    CopyToCurrentPort(source, destination);
}

void CMoxWindowCanvas::CopyFromCurrentPort(const RECT& source, const RECT& destination) {
    const BorrowedDC dc{*this};
    const PaletteSelection palette{dc.get(), HandleOf(palette_)};
    if (RealizesPalette())
        palette.Realize();
    StretchRect(dc.get(), ToDevice(destination), GetCurrentPortDC(), source, GetTransferMode());
}

Status CMoxWindowCanvas::DrawBitmap(HBITMAP bitmap, int h, int v) {
    const BitmapDC dc{bitmap};
    if (!dc)
        return StatusNoMemory;
    const PaletteSelection palette{dc.get(), HandleOf(palette_)};
    CMoxPort port{dc.get()};
    const PortScope current{port};
    const RECT source = BitmapRect(bitmap);
    CopyFromCurrentPort(source, Moved(source, h, v));
    return StatusOk;
}

Status CMoxWindowCanvas::DrawDibResource(ByteView, int, int, const RECT&, int) {
    return StatusUnsupported;
}

CMoxPort* CMoxWindowCanvas::BeginDrawing() {
    if (!port_)
        return nullptr;
    SetDrawingFlag(true);
    if (savedPorts_.empty())
        PrepareDC();
    savedPorts_.push_back(SetCurrentPort(port_.get()));
    return port_.get();
}

void CMoxWindowCanvas::EndDrawing() {
    if (savedPorts_.empty())
        return;
    SetCurrentPort(savedPorts_.back());
    savedPorts_.pop_back();
    if (!savedPorts_.empty())
        return;
    FinishDC();
    SetDrawingFlag(false);
}

bool CMoxWindowCanvas::RealizesPalette() const {
    return port_ && port_->GetFlags() == PortFlags::RealizePalette;
}

void CMoxWindowCanvas::PrepareDC() {
    if (window_ && !port_->GetHDC())
        port_->SetHDC(GetDC(window_), PortFlags::SelectPalette);
    const HDC dc = port_->GetHDC();
    if (const HPALETTE palette = HandleOf(palette_))
        savedPalette_ = SelectPalette(dc, palette, FALSE);
    if (savedPalette_ && RealizesPalette())
        RealizePalette(dc);
    SetViewportOrgEx(dc, -rect_.left, -rect_.top, nullptr);
}

void CMoxWindowCanvas::FinishDC() {
    const HDC dc = port_->GetHDC();
    if (savedPalette_)
        SelectPalette(dc, std::exchange(savedPalette_, nullptr), TRUE);
    SetViewportOrgEx(dc, 0, 0, nullptr);
    if (window_ && dc) {
        ReleaseDC(window_, dc);
        port_->SetHDC(nullptr, PortFlags::SelectPalette);
    }
}
