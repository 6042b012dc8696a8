#include "framework/host/window.h"

#include "framework/host/app.h"
#include "framework/host/commands.h"
#include "framework/host/page_layers.h"
#include "framework/support/timer.h"
#include "platform/window/exceptions.h"

namespace {

class CMoxTickTimer : public CmfxTimer {
public:
    explicit CMoxTickTimer(CMoxWindow& window)
        : CmfxTimer(kPeriodMs, kUnlimited, true), window_(window) {}

private:
    static constexpr int kPeriodMs = 50;

    bool Fire() override {
        window_.Tick();
        return true;
    }

    CMoxWindow& window_;
};

}  // namespace

CMoxWindow::CMoxWindow(CCmdTarget* owner)
    : owner_(owner), backgroundBrush_(CreateSolidBrush(GetMoxApp().GetArea().background)) {}

CMoxWindow::~CMoxWindow() {
    // A handler of the page's last broadcasts may throw.
    GuardCallback([this] { FreeResources(); });
}

bool CMoxWindow::Create(SIZE size, const CWnd& parent, DWORD style, DWORD exStyle) {
    clientRect_ = RectAt({}, size);
    style_ = style;
    exStyle_ = exStyle;
    return CWnd::Create(nullptr, nullptr, 0, clientRect_, parent);
}

bool CMoxWindow::PreCreateWindow(CREATESTRUCTA& cs) {
    if (!CWnd::PreCreateWindow(cs))
        return false;
    cs.style |= static_cast<LONG>(style_ | WS_CHILD | WS_GROUP);
    cs.dwExStyle |= exStyle_ | WS_EX_CONTROLPARENT;
    return true;
}

void CMoxWindow::FreeResources() {
    SetPage(nullptr);
    StopSplashTimer();
    EnableTick(false);
    layers_.reset();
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
    CCmdTarget* next = owner_ ? owner_ : AfxGetMainWnd();
    return next && next->OnCmdMsg(command);
}

int CMoxWindow::OnCreate(CREATESTRUCTA& cs) {
    if (CWnd::OnCreate(cs) == -1)
        return -1;
    layers_ = std::make_unique<PageLayers>(clientRect_);
    return 0;
}

void CMoxWindow::OnDestroy() {
    FreeResources();
    Default();
}

void CMoxWindow::InvalidateLayers(const RECT* rect, Layers layers) {
    // Without a window, InvalidateRect would have the whole desktop repainted.
    if (!Handle() || !layers_)
        return;
    const RECT& area = rect ? *rect : clientRect_;
    layers_->Invalidate(area, layers);
    InvalidateRect(Handle(), &area, TRUE);
}

void CMoxWindow::UpdateNow() {
    if (Handle() && layers_)
        RedrawWindow(Handle(), nullptr, nullptr, RDW_UPDATENOW);
}

void CMoxWindow::RepaintAll() {
    if (!Handle() || !layers_)
        return;
    InvalidateRect(Handle(), nullptr, TRUE);
    if (CMoxPage* page = GetPage()) {
        CMoxEvent{PN_BROADCAST, PBC_REPAINT}.BroadcastEvent(*page);
        InvalidateLayers(nullptr, Layers::WithBackground);
        UpdateNow();
    }
}

void CMoxWindow::OnPaint() {
    OnDraw(CPaintDC{Handle()});
}

// Until a switch has replaced it, the old page is still what the window shows.
void CMoxWindow::OnDraw(const CPaintDC& dc) {
    if (currentPage_ && layers_ && !effectRunning_)
        layers_->Paint(*currentPage_, dc.get(), dc.PaintRect());
}

bool CMoxWindow::OnEraseBkgnd(HDC dc) {
    if ((currentPage_ && layers_) || switching_)
        return true;
    RECT box{};
    GetClipBox(dc, &box);
    FillRect(dc, &box, backgroundBrush_.get());
    return true;
}

HBRUSH CMoxWindow::OnCtlColor(HDC dc) {
    if (controlBrush_)
        SetBkMode(dc, TRANSPARENT);
    return controlBrush_;
}

void CMoxWindow::EnableTick(bool enable) {
    if (!enable) {
        tickTimer_.reset();
    } else if (!tickTimer_) {
        tickTimer_ = std::make_unique<CMoxTickTimer>(*this);
        GetMoxApp().GetTicker().AddTimer(tickTimer_.get());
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
