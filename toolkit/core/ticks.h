// The time unit of the toolkit and the engine: about a sixtieth of a second.
#pragma once

#include <cstdint>

#include "platform/win32/clock.h"

constexpr std::uint32_t kMsPerTick = 17;

// Counts on evenly where the millisecond counter wraps. Compare ticks with TimeDifference.
inline std::uint32_t Ticks() {
    return static_cast<std::uint32_t>(CurrentClock().Uptime() / kMsPerTick);
}

// Whether strictly more ticks than the interval have passed since a value of Ticks.
inline bool HasElapsed(std::uint32_t stamp, int interval) {
    return std::int64_t{Ticks() - stamp} > interval;
}
