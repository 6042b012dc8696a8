// One window-less 50 ms timer that serves any number of clients from the message pump.
#pragma once

#include <memory>
#include <vector>

#include "framework/support/timer.h"
#include "platform/win32/win32.h"

class CmfxTicker : Pinned {
public:
    static constexpr UINT kPeriodMs = 50;

    virtual ~CmfxTicker();

    // At most eight tickers get ticks at once.
    void Enable(bool enable);

    // The client stays its maker's. Adding it again changes nothing.
    void AddTimer(CmfxTimer* timer);

    // The ticker deletes this client when it has finished or is removed.
    void AddTimer(std::unique_ptr<CmfxTimer> timer);

    void RemoveTimer(const CmfxTimer* timer);

    // Visits the clients in the order in which they were added.
    virtual void Tick(std::uint32_t now);

private:
    struct Client {
        std::weak_ptr<CmfxTimer> timer;
        std::unique_ptr<CmfxTimer> owned;
    };

    static void CALLBACK TickerTimerProc(HWND, UINT, UINT_PTR timerId, DWORD);

    std::vector<Client>::iterator Find(const CmfxTimer* timer);

    UINT_PTR m_timerId = 0;
    bool m_enabled = false;
    std::vector<Client> m_clients;
};
