#include "framework/support/timer.h"

#include "framework/support/ticker.h"
#include "platform/win32/clock.h"

CmfxTimer::CmfxTimer(int periodMs, int count, bool enabled) : periodMs_(periodMs), count_(count) {
    SetEnabled(enabled);
}

void CmfxTimer::SetEnabled(bool enable) {
    if (enable && !enabled_)
        last_ = NowMs();
    enabled_ = enable;
}

void CmfxTimer::OnTick(CmfxTicker& ticker, std::uint32_t now) {
    // Signed, because a client that is enabled during a tick is stamped later than that tick.
    if (!enabled_ || TimeDifference(now, last_) <= periodMs_)
        return;

    last_ = now;
    const std::weak_ptr alive = self_;
    const bool goOn = Fire();
    if (alive.expired())
        return;

    const bool usedUp = count_ != kUnlimited && --count_ == 0;
    if (usedUp || !goOn)
        ticker.RemoveTimer(this);
}
