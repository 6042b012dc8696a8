#include "framework/support/timer.h"

#include "framework/support/ticker.h"
#include "platform/win32/clock.h"

CmfxTimer::CmfxTimer(int periodMs, int count, bool enabled) : m_periodMs(periodMs), m_count(count) {
    SetEnabled(enabled);
}

void CmfxTimer::SetEnabled(bool enable) {
    if (enable && !m_enabled)
        m_last = NowMs();
    m_enabled = enable;
}

void CmfxTimer::OnTick(CmfxTicker& ticker, std::uint32_t now) {
    // Signed, because a client that is enabled during a tick is stamped later than that tick.
    if (!m_enabled || TimeDifference(now, m_last) <= m_periodMs)
        return;

    m_last = now;
    const std::weak_ptr alive = m_self;
    const bool goOn = Fire();
    if (alive.expired())
        return;

    const bool usedUp = m_count != kUnlimited && --m_count == 0;
    if (usedUp || !goOn)
        ticker.RemoveTimer(this);
}
