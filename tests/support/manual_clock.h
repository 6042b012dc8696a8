// A clock that moves only when a test says so, or when the code under test sleeps. It is the
// current clock for as long as it lives.
#pragma once

#include "platform/win32/clock.h"
#include "platform/win32/pinned.h"

class ManualClock final : public Clock, Pinned {
public:
    // Where the 32-bit millisecond counter goes back to zero.
    static constexpr std::uint64_t kWrap = 1ULL << 32;

    explicit ManualClock(std::uint64_t uptime = 17'000)
        : m_uptime(uptime), m_previous(SetCurrentClock(*this)) {}
    ~ManualClock() override { SetCurrentClock(m_previous); }

    void Advance(std::uint32_t milliseconds) { m_uptime += milliseconds; }

    std::uint64_t Uptime() override { return m_uptime; }
    void Sleep(std::uint32_t milliseconds) override { Advance(milliseconds); }

private:
    std::uint64_t m_uptime;
    Clock& m_previous;
};
