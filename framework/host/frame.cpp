#include "framework/host/frame.h"

#include <algorithm>

#include "framework/host/app.h"
#include "framework/host/view.h"
#include "framework/host/window_class.h"
#include "framework/video/window_rect.h"
#include "platform/win32/scopes.h"

namespace {

// Holds only until PlaceWindow.
constexpr SIZE kInitialFrameSize{640, 480};

}  // namespace

CMoxView* CMoxFrame::GetMoxView() const {
    return dynamic_cast<CMoxView*>(GetActiveView());
}

const MessageMap& CMoxFrame::GetMessageMap() const {
    static const MessageMap map{
        CFrameWnd::GetMessageMap(),
        {
            On<&CMoxFrame::OnCreate>(WM_CREATE),
            On<&CMoxFrame::OnActivateApp>(WM_ACTIVATEAPP),
            On<&CMoxFrame::OnGetMinMaxInfo>(WM_GETMINMAXINFO),
            On<&CMoxFrame::OnQueryNewPalette>(WM_QUERYNEWPALETTE),
            On<&CMoxFrame::OnPaletteChanged>(WM_PALETTECHANGED),
        },
    };
    return map;
}

bool CMoxFrame::PreCreateWindow(CREATESTRUCTA& cs) {
    if (!CFrameWnd::PreCreateWindow(cs) || !UseBackgroundClass(cs, "MoxFrameWndClass"))
        return false;
    cs.x = 0;
    cs.y = 0;
    cs.cx = kInitialFrameSize.cx;
    cs.cy = kInitialFrameSize.cy;
    cs.style = WS_VISIBLE;
    if (GetMoxApp().GetArea().fullScreen) {
        cs.style = static_cast<LONG>(WS_POPUP | WS_VISIBLE);
        cs.dwExStyle = 0;
        cs.hMenu = nullptr;
    }
    return true;
}

int CMoxFrame::OnCreate(CREATESTRUCTA& cs) {
    if (CFrameWnd::OnCreate(cs) == -1)
        return -1;
    PlaceWindow();
    return 0;
}

void CMoxFrame::PlaceWindow() {
    const ApplicationArea& area = GetMoxApp().GetArea();
    RECT screen{};
    GetClientRect(GetDesktopWindow(), &screen);
    const RECT window = GetWindowRectKind(*this, RectKind::WindowOnScreen);
    const RECT client = GetWindowRectKind(*this, RectKind::ClientOnScreen);

    const SIZE target = area.fullScreen ? RectSize(screen) : area.size;
    m_outerSize = {target.cx + RectWidth(window) - RectWidth(client),
                   target.cy + RectHeight(window) - RectHeight(client)};

    POINT position{};
    if (area.fullScreen) {
        // Any border lies off the screen.
        position = {window.left - client.left, window.top - client.top};
    } else {
        m_outerSize = {std::min(m_outerSize.cx, screen.right),
                       std::min(m_outerSize.cy, screen.bottom)};
        position = {(screen.right - m_outerSize.cx) / 2, (screen.bottom - m_outerSize.cy) / 2};
    }

    SetWindowPos(Handle(), nullptr, position.x, position.y, m_outerSize.cx, m_outerSize.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    if (area.topmost)
        SetWindowPos(Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
}

// Windows tells only top-level windows.
void CMoxFrame::OnActivateApp(bool active) {
    if (const CView* view = GetActiveView())
        SendMessageA(view->Handle(), WM_ACTIVATEAPP, active, 0);
    Default();
}

void CMoxFrame::OnGetMinMaxInfo(MINMAXINFO& info) {
    Default();
    info.ptMaxTrackSize = {std::max(info.ptMaxTrackSize.x, m_outerSize.cx),
                           std::max(info.ptMaxTrackSize.y, m_outerSize.cy)};
}

bool CMoxFrame::OnQueryNewPalette() {
    {
        const WindowDC dc{Handle()};
        const HPALETTE previous =
            SelectPalette(dc.get(), GetMoxApp().GetMedia().GetHPalette(), FALSE);
        RealizePalette(dc.get());
        SelectPalette(dc.get(), previous, TRUE);
        RealizePalette(dc.get());
    }
    if (CMoxView* view = GetMoxView())
        view->RepaintAll();
    return true;
}

void CMoxFrame::OnPaletteChanged(HWND changer) {
    if (changer != Handle())
        OnQueryNewPalette();
}
