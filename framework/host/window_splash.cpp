// How the page window holds a splash page, and goes on to the home page.
#include "framework/host/app.h"
#include "framework/host/document.h"
#include "framework/host/view.h"
#include "framework/host/window.h"
#include "framework/support/timer.h"
#include "platform/win32/clock.h"

namespace {

class CMoxSplashTimer : public CmfxTimer {
public:
    explicit CMoxSplashTimer(CMoxWindow& window)
        : CmfxTimer(kPeriodMs, kUnlimited, true), m_window(window) {}

private:
    static constexpr int kPeriodMs = 250;

    bool Fire() override { return m_window.SplashTick(); }

    CMoxWindow& m_window;
};

}  // namespace

bool CMoxWindow::StartSplash(CMoxPage* page, int milliseconds) {
    if (!page)
        return false;

    // The page may end its splash while it is still being shown, which clears the deadline.
    m_splashDeadline = NowMs();
    SetPage(page);
    if (m_splashDeadline)
        m_splashDeadline = NowMs() + milliseconds;

    m_splashHold = true;
    m_splashTimer = std::make_unique<CMoxSplashTimer>(*this);
    GetMoxApp().GetTicker().AddTimer(m_splashTimer.get());
    return true;
}

void CMoxWindow::StopSplashTimer() {
    m_splashTimer.reset();
}

bool CMoxWindow::SplashTick() {
    if (m_splashHold || (m_splashDeadline && TimeDifference(NowMs(), *m_splashDeadline) <= 0))
        return true;
    StopSplashTimer();
    if (const CMoxView* view = GetActiveMoxView())
        SetPage(view->GetMoxDocument().GetHomePage());
    return false;
}
