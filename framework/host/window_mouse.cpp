// Which part gets which mouse message.
#include <utility>

#include "framework/host/window.h"

namespace {

bool IsMouseMessage(UINT message) {
    return message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK;
}

// The coordinates are signed: a captured mouse may be left of the window or above it.
POINT PointOfMessage(LPARAM lParam) {
    return {static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam))};
}

}  // namespace

LRESULT CMoxWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (IsMouseMessage(message)) {
        const WeakRef<CMoxWindow> self{this};
        RouteMouse(message, PointOfMessage(lParam));
        if (!self)
            return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

bool CMoxWindow::PreTranslateMessage(MSG& message) {
    if (!GetPage() || message.hwnd == Handle() || !IsMouseMessage(message.message))
        return false;

    // The child may not survive its message.
    POINT point = PointOfMessage(message.lParam);
    MapWindowPoints(message.hwnd, Handle(), &point, 1);
    TranslateMessage(&message);
    DispatchMessageA(&message);
    RouteMouse(message.message, point);
    return true;
}

void CMoxWindow::RouteMouse(UINT message, POINT point) {
    const WeakRef<CMoxPage> page{GetPage()};
    if (!page)
        return;
    const WeakRef<CMoxPart> hit{page->PartFromPoint(point)};
    const WeakRef<CMoxPart> captured = m_capturePart;
    const bool wasCaptured = static_cast<bool>(captured);
    // Any handler may take the page away, and then the rest of the message is nobody's.
    const auto stillShown = [&] { return page && page->IsCurrentPage(); };

    if (wasCaptured) {
        captured->OnMouse(message, point, true);
        if (!stillShown())
            return;
        if (captured && (captured.get() == m_capturePart.get() || captured.get() == hit.get()))
            return;
    }

    if (hit.get() != m_hoverPart.get()) {
        if (const WeakRef<CMoxPart> left = std::exchange(m_hoverPart, hit))
            left->OnMouse(WM_MOUSEMOVE, point, false);
        // A part is hot before it is pressed.
        if (hit && message != WM_MOUSEMOVE && stillShown())
            hit->OnMouse(WM_MOUSEMOVE, point, true);
    }

    if (hit && !wasCaptured && stillShown())
        hit->OnMouse(message, point, true);
}

void CMoxWindow::CaptureMouse(CMoxPart& part) {
    if (!GetCapture())
        SetCapture(Handle());
    m_capturePart = &part;
}

void CMoxWindow::ReleaseMouse(const CMoxPart& part) {
    if (m_capturePart.get() == &part)
        m_capturePart = nullptr;
    if (GetCapture() == Handle())
        ReleaseCapture();
}

void CMoxWindow::CancelCapture() {
    if (m_capturePart)
        m_capturePart->CancelMouse();
}

// A pressed part will not see the release, and must not count as pressed when its page returns.
void CMoxWindow::ForgetMouse() {
    CancelCapture();
    m_hoverPart = nullptr;
}

void CMoxWindow::OnActivateApp(bool active) {
    if (!active)
        CancelCapture();
}
