#include "framework/video/window_rect.h"

#include "platform/win32/gdi_types.h"
#include "platform/window/wnd.h"

namespace {

// Where a window's client area begins on the screen. No window stands for the screen itself.
POINT ClientOrigin(HWND window) {
    POINT origin{};
    if (window)
        ClientToScreen(window, &origin);
    return origin;
}

RECT ClientRectAt(HWND window, POINT origin) {
    RECT rect{};
    GetClientRect(window, &rect);
    return Moved(rect, origin.x, origin.y);
}

RECT WindowRectFrom(HWND window, POINT origin) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return Moved(rect, -origin.x, -origin.y);
}

}  // namespace

RECT GetWindowRectKind(const CWnd& window, RectKind kind) {
    HWND handle = window.Handle();
    switch (kind) {
    case RectKind::Client:
        return ClientRectAt(handle, {});
    case RectKind::ClientOnScreen:
        return ClientRectAt(handle, ClientOrigin(handle));
    case RectKind::WindowOnScreen:
        return WindowRectFrom(handle, {});
    case RectKind::WindowInClient:
        return WindowRectFrom(handle, ClientOrigin(handle));
    case RectKind::WindowInParent:
        return WindowRectFrom(handle, ClientOrigin(GetParent(handle)));
    }
    return {};
}
