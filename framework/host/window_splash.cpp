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
        : CmfxTimer(kPeriodMs, kUnlimited, true), window_(window) {}

private:
    static constexpr int kPeriodMs = 250;

    bool Fire() override { return window_.SplashTick(); }

    CMoxWindow& window_;
};

}  // namespace

bool CMoxWindow::StartSplash(CMoxPage* page, int milliseconds) {
    if (!page)
        return false;

    // The page may end its splash while it is still being shown, which clears the deadline.
    splashDeadline_ = NowMs();
    SetPage(page);
    if (splashDeadline_)
        splashDeadline_ = NowMs() + milliseconds;

    splashHold_ = true;
    splashTimer_ = std::make_unique<CMoxSplashTimer>(*this);
    GetMoxApp().GetTicker().AddTimer(splashTimer_.get());
    return true;
}

void CMoxWindow::StopSplashTimer() {
    splashTimer_.reset();
}

bool CMoxWindow::SplashTick() {
    if (splashHold_ || (splashDeadline_ && TimeDifference(NowMs(), *splashDeadline_) <= 0))
        return true;
    StopSplashTimer();
    if (const CMoxView* view = GetActiveMoxView())
        SetPage(view->GetMoxDocument().GetHomePage());
    return false;
}
