// The time that all the code reads and waits by. Tests put a clock of their own in its place.
#pragma once

#include <cstdint>

class Clock {
public:
    virtual ~Clock() = default;

    // Milliseconds since some fixed moment.
    virtual std::uint64_t Uptime() = 0;
    virtual void Sleep(std::uint32_t milliseconds) = 0;
};

Clock& CurrentClock();

// The machine's own clock, whichever is current: for a thread that keeps time with a device while
// the rest of the program may run by a clock of the tests.
Clock& MachineClock();

// Returns the clock that was current.
Clock& SetCurrentClock(Clock& clock);

// The millisecond counter. It wraps after 49 days, so compare its values only by their difference.
inline std::uint32_t NowMs() {
    return static_cast<std::uint32_t>(CurrentClock().Uptime());
}

inline std::uint32_t ElapsedMs(std::uint32_t since) {
    return NowMs() - since;
}

// How far a wrapping counter's value `a` lies after `b`; negative when it lies before.
constexpr std::int32_t TimeDifference(std::uint32_t a, std::uint32_t b) {
    return static_cast<std::int32_t>(a - b);
}

inline void SleepMs(std::uint32_t milliseconds) {
    CurrentClock().Sleep(milliseconds);
}
