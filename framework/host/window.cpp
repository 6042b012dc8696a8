#include "framework/host/window.h"

#include <algorithm>

#include "framework/host/app.h"
#include "framework/host/commands.h"
#include "framework/host/page_layers.h"
#include "framework/support/timer.h"
#include "platform/window/exceptions.h"

namespace {

class CMoxTickTimer : public CmfxTimer {
public:
    explicit CMoxTickTimer(CMoxWindow& window)
        : CmfxTimer(kPeriodMs, kUnlimited, true), m_window(window) {}

private:
    static constexpr int kPeriodMs = 50;

    bool Fire() override {
        m_window.Tick();
        return true;
    }

    CMoxWindow& m_window;
};

}  // namespace

CMoxWindow::CMoxWindow(CCmdTarget* owner)
    : m_owner(owner), m_backgroundBrush(CreateSolidBrush(GetMoxApp().GetArea().background)) {}

CMoxWindow::~CMoxWindow() {
    // A handler of the page's last broadcasts may throw.
    GuardCallback([this] { FreeResources(); });
}

bool CMoxWindow::Create(SIZE size, const CWnd& parent, DWORD style, DWORD exStyle) {
    m_clientRect = RectAt({}, size);
    m_style = style;
    m_exStyle = exStyle;
    return CWnd::Create(nullptr, nullptr, 0, m_clientRect, parent);
}

bool CMoxWindow::PreCreateWindow(CREATESTRUCTA& cs) {
    if (!CWnd::PreCreateWindow(cs))
        return false;
    cs.style |= static_cast<LONG>(m_style | WS_CHILD | WS_GROUP);
    cs.dwExStyle |= m_exStyle | WS_EX_CONTROLPARENT;
    return true;
}

void CMoxWindow::FreeResources() {
    SetPage(nullptr);
    StopSplashTimer();
    EnableTick(false);
    m_layers.reset();
}

const MessageMap& CMoxWindow::GetMessageMap() const {
    static const MessageMap map{
        CWnd::GetMessageMap(),
        {
            On<&CMoxWindow::OnCreate>(WM_CREATE),
            On<&CMoxWindow::OnDestroy>(WM_DESTROY),
            On<&CMoxWindow::OnActivateApp>(WM_ACTIVATEAPP),
            On<&CMoxWindow::OnPaint>(WM_PAINT),
            On<&CMoxWindow::OnEraseBkgnd>(WM_ERASEBKGND),
            On<&CMoxWindow::OnCtlColor>(WM_CTLCOLOR),
            On<&CMoxWindow::OnSplashEnd>(CN_COMMAND, ID_SPLASH_END),
        },
    };
    return map;
}

bool CMoxWindow::OnCmdMsg(const Command& command) {
    if (CWnd::OnCmdMsg(command))
        return true;
    CCmdTarget* next = m_owner ? m_owner : AfxGetMainWnd();
    return next && next->OnCmdMsg(command);
}

int CMoxWindow::OnCreate(CREATESTRUCTA& cs) {
    if (CWnd::OnCreate(cs) == -1)
        return -1;
    m_layers = std::make_unique<PageLayers>(m_clientRect);
    return 0;
}

void CMoxWindow::OnDestroy() {
    FreeResources();
    Default();
}

void CMoxWindow::InvalidateLayers(const RECT* rect, Layers layers) {
    // Without a window, InvalidateRect would have the whole desktop repainted.
    if (!Handle() || !m_layers)
        return;
    const RECT& area = rect ? *rect : m_clientRect;
    m_layers->Invalidate(area, layers);
    // Under Wine, each InvalidateRect is a call to another process, and parts often invalidate what
    // already waits to be painted: the window is told only what is new to it since its last paint.
    constexpr std::size_t kMostRemembered = 16;
    if (std::ranges::any_of(m_unpainted, [&](const RECT& told) { return Encloses(told, area); }))
        return;
    InvalidateRect(Handle(), &area, TRUE);
    if (m_unpainted.size() < kMostRemembered)
        m_unpainted.push_back(area);
}

void CMoxWindow::UpdateNow() {
    if (Handle() && m_layers)
        RedrawWindow(Handle(), nullptr, nullptr, RDW_UPDATENOW);
}

void CMoxWindow::RepaintAll() {
    if (!Handle() || !m_layers)
        return;
    InvalidateRect(Handle(), nullptr, TRUE);
    if (CMoxPage* page = GetPage()) {
        CMoxEvent{PN_BROADCAST, PBC_REPAINT}.BroadcastEvent(*page);
        InvalidateLayers(nullptr, Layers::WithBackground);
        UpdateNow();
    }
}

void CMoxWindow::OnPaint() {
    // Painting validates the whole window; what a part invalidates while it draws is new again. A
    // paint that throws is validated whole too.
    m_unpainted.clear();
    try {
        OnDraw(CPaintDC{Handle()});
    } catch (...) {
        m_unpainted.clear();
        throw;
    }
}

// Until a switch has replaced it, the old page is still what the window shows.
void CMoxWindow::OnDraw(const CPaintDC& dc) {
    if (m_currentPage && m_layers && !m_effectRunning)
        m_layers->Paint(*m_currentPage, dc.get(), dc.PaintRect());
}

bool CMoxWindow::OnEraseBkgnd(HDC dc) {
    if ((m_currentPage && m_layers) || m_switching)
        return true;
    RECT box{};
    GetClipBox(dc, &box);
    FillRect(dc, &box, m_backgroundBrush.get());
    return true;
}

HBRUSH CMoxWindow::OnCtlColor(HDC dc) {
    if (m_controlBrush)
        SetBkMode(dc, TRANSPARENT);
    return m_controlBrush;
}

void CMoxWindow::EnableTick(bool enable) {
    if (!enable) {
        m_tickTimer.reset();
    } else if (!m_tickTimer) {
        m_tickTimer = std::make_unique<CMoxTickTimer>(*this);
        GetMoxApp().GetTicker().AddTimer(m_tickTimer.get());
    }
}

void CMoxWindow::Tick() {
    for (const UINT id : {PBC_TICK, PBC_TICKDONE}) {
        if (!GetPage())
            return;
        CMoxEvent{PN_BROADCAST, id}.BroadcastEvent(*GetPage());
    }

    // A part may have moved under a pointer that stands still.
    POINT pointer{};
    GetCursorPos(&pointer);
    ScreenToClient(Handle(), &pointer);
    RouteMouse(WM_MOUSEMOVE, pointer);
    UpdateNow();
}
