#include "toolkit/graphics/window_canvas.h"

#include <optional>
#include <utility>

#include "toolkit/gdi/bitmap_dc.h"
#include "toolkit/gdi/bitmaps.h"
#include "toolkit/graphics/palette.h"

namespace {

// The palette that the canvas's own replaced goes back as a background one, as at the end of
// drawing, so that putting it back claims no colours of the screen.
constexpr PaletteRole kReplacedPaletteRole = PaletteRole::Background;

}  // namespace

// The port's device context or, when it has none, the window's for the length of one call.
class CMoxWindowCanvas::BorrowedDC {
public:
    explicit BorrowedDC(const CMoxWindowCanvas& canvas)
        : m_dc(canvas.m_port ? canvas.m_port->GetHDC() : nullptr) {
        if (!m_dc && canvas.m_window)
            m_dc = m_borrowed.emplace(canvas.m_window).get();
    }

    HDC get() const { return m_dc; }

private:
    std::optional<WindowDC> m_borrowed;
    HDC m_dc;
};

CMoxWindowCanvas::CMoxWindowCanvas(HWND window, CMoxPalette* palette)
    : m_port(std::make_unique<CMoxPort>(nullptr, PortFlags::RealizePalette)),
      m_window(window),
      m_palette(palette) {
    if (const WindowDC dc{window}) {
        GetClientRect(window, &m_rect);
        m_depth = GetDeviceCaps(dc.get(), BITSPIXEL);
    }
}

CMoxWindowCanvas::CMoxWindowCanvas(HDC dc, CMoxPalette* palette)
    : m_port(std::make_unique<CMoxPort>(dc, PortFlags::RealizePalette)), m_palette(palette) {
    SIZE extent{};
    GetWindowExtEx(dc, &extent);
    m_rect = RectAt({}, extent);
    m_depth = GetDeviceCaps(dc, BITSPIXEL);
}

CMoxWindowCanvas::~CMoxWindowCanvas() {
    while (!m_savedPorts.empty())
        CMoxWindowCanvas::EndDrawing();
}

void CMoxWindowCanvas::ResetColours() {
    const BorrowedDC dc{*this};
    SetTextColor(dc.get(), kBlack);
    SetBkColor(dc.get(), kWhite);
}

void CMoxWindowCanvas::FillPortRect(const RECT* rect, DWORD rasterOperation) {
    const BorrowedDC dc{*this};
    const RECT area = ToDevice(rect ? *rect : m_rect);
    PatBlt(dc.get(), area.left, area.top, RectWidth(area), RectHeight(area), rasterOperation);
}

void CMoxWindowCanvas::CopyToCurrentPort(const RECT& source, const RECT& destination) {
    const BorrowedDC dc{*this};
    const PaletteSelection palette{dc.get(), HandleOf(m_palette), PaletteRole::Foreground,
                                   kReplacedPaletteRole};
    StretchRect(GetCurrentPortDC(), destination, dc.get(), ToDevice(source), GetTransferMode());
}

void CMoxWindowCanvas::CopyToCurrentPortEx(const RECT& source, const RECT& destination) {
    CopyToCurrentPort(source, destination);
}

void CMoxWindowCanvas::CopyFromCurrentPort(const RECT& source, const RECT& destination) {
    const BorrowedDC dc{*this};
    const PaletteSelection palette{dc.get(), HandleOf(m_palette), PaletteRole::Foreground,
                                   kReplacedPaletteRole};
    if (RealizesPalette())
        palette.Realize();
    StretchRect(dc.get(), ToDevice(destination), GetCurrentPortDC(), source, GetTransferMode());
}

Status CMoxWindowCanvas::DrawBitmap(HBITMAP bitmap, int h, int v) {
    const BitmapDC dc{bitmap};
    if (!dc)
        return StatusNoMemory;
    const PaletteSelection palette{dc.get(), HandleOf(m_palette)};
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
    if (!m_port)
        return nullptr;
    SetDrawingFlag(true);
    if (m_savedPorts.empty())
        PrepareDC();
    m_savedPorts.push_back(SetCurrentPort(m_port.get()));
    return m_port.get();
}

void CMoxWindowCanvas::EndDrawing() {
    if (m_savedPorts.empty())
        return;
    SetCurrentPort(m_savedPorts.back());
    m_savedPorts.pop_back();
    if (!m_savedPorts.empty())
        return;
    FinishDC();
    SetDrawingFlag(false);
}

bool CMoxWindowCanvas::RealizesPalette() const {
    return m_port && m_port->GetFlags() == PortFlags::RealizePalette;
}

void CMoxWindowCanvas::PrepareDC() {
    if (m_window && !m_port->GetHDC())
        m_port->SetHDC(GetDC(m_window), PortFlags::SelectPalette);
    const HDC dc = m_port->GetHDC();
    if (const HPALETTE palette = HandleOf(m_palette))
        m_savedPalette = SelectPalette(dc, palette, FALSE);
    if (m_savedPalette && RealizesPalette())
        RealizePalette(dc);
    SetViewportOrgEx(dc, -m_rect.left, -m_rect.top, nullptr);
}

void CMoxWindowCanvas::FinishDC() {
    const HDC dc = m_port->GetHDC();
    if (m_savedPalette)
        SelectPalette(dc, std::exchange(m_savedPalette, nullptr), TRUE);
    SetViewportOrgEx(dc, 0, 0, nullptr);
    if (m_window && dc) {
        ReleaseDC(m_window, dc);
        m_port->SetHDC(nullptr, PortFlags::SelectPalette);
    }
}
