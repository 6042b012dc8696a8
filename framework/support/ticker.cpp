#include "framework/support/ticker.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/win32/clock.h"
#include "platform/window/exceptions.h"

namespace {

// The timer procedure gets only a timer's id, and finds its ticker here.
constinit std::array<CmfxTicker*, 8> tickerTable{};

void ReplaceInTable(const CmfxTicker* old, CmfxTicker* replacement) {
    if (const auto slot = std::ranges::find(tickerTable, old); slot != tickerTable.end())
        *slot = replacement;
}

}  // namespace

CmfxTicker::~CmfxTicker() {
    Enable(false);
    // A client's destructor may still call RemoveTimer, and must find a sound list.
    const std::vector<Client> leaving = std::exchange(m_clients, {});
}

void CmfxTicker::Enable(bool enable) {
    if (std::exchange(m_enabled, enable) == enable)
        return;
    if (enable) {
        ReplaceInTable(nullptr, this);
        m_timerId = SetTimer(nullptr, 0, kPeriodMs, TickerTimerProc);
    } else {
        KillTimer(nullptr, std::exchange(m_timerId, 0));
        ReplaceInTable(this, nullptr);
    }
}

void CmfxTicker::AddTimer(CmfxTimer* timer) {
    if (timer && Find(timer) == m_clients.end())
        m_clients.push_back({timer->m_self, nullptr});
}

void CmfxTicker::AddTimer(std::unique_ptr<CmfxTimer> timer) {
    if (!timer)
        return;
    AddTimer(timer.get());
    const auto client = Find(timer.get());
    client->owned = std::move(timer);
}

void CmfxTicker::RemoveTimer(const CmfxTimer* timer) {
    const auto client = Find(timer);
    if (client == m_clients.end())
        return;
    const std::unique_ptr<CmfxTimer> leaving = std::move(client->owned);
    m_clients.erase(client);
}

void CmfxTicker::Tick(std::uint32_t now) {
    std::erase_if(m_clients, [](const Client& client) { return client.timer.expired(); });

    // A client may add, remove or delete any client while it fires.
    std::vector<std::weak_ptr<CmfxTimer>> round;
    round.reserve(m_clients.size());
    for (const Client& client : m_clients)
        round.push_back(client.timer);

    for (const auto& entry : round) {
        CmfxTimer* timer = entry.lock().get();
        if (timer && Find(timer) != m_clients.end())
            timer->OnTick(*this, now);
    }
}

void CALLBACK CmfxTicker::TickerTimerProc(HWND, UINT, UINT_PTR timerId, DWORD) {
    const auto owner = std::ranges::find_if(tickerTable, [&](const CmfxTicker* ticker) {
        return ticker && ticker->m_timerId == timerId;
    });
    if (owner != tickerTable.end())
        GuardCallback([&] { (*owner)->Tick(NowMs()); });
}

std::vector<CmfxTicker::Client>::iterator CmfxTicker::Find(const CmfxTimer* timer) {
    return std::ranges::find(m_clients, timer,
                             [](const Client& client) { return client.timer.lock().get(); });
}
