// A piece of periodic work, served by the ticker.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/win32/pinned.h"

class CmfxTicker;

// It fires on the first tick at which more than its period has passed, so with the ticker's 50 ms a
// period of 200 ms fires every 250. It may be deleted at any time, even while it fires.
class CmfxTimer : Pinned {
public:
    static constexpr int kUnlimited = 0;

    // The client is finished after `count` firings.
    CmfxTimer(int periodMs, int count, bool enabled);
    virtual ~CmfxTimer() = default;

    // Enabling starts the wait anew.
    void SetEnabled(bool enable);
    bool IsEnabled() const { return m_enabled; }

    void OnTick(CmfxTicker& ticker, std::uint32_t now);

protected:
    // False when the client is finished.
    virtual bool Fire() = 0;

private:
    friend class CmfxTicker;

    // Weak references to this tell whether the client still exists.
    const std::shared_ptr<CmfxTimer> m_self{this, [](CmfxTimer*) {}};
    std::uint32_t m_last = 0;
    int m_periodMs;
    int m_count;
    bool m_enabled = false;
};
