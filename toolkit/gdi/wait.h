// Holds the thread up for a while, without serving its messages.
#pragma once

#include "platform/win32/clock.h"

// Returns once that much time has passed since a value of NowMs; at once for a negative time.
inline void WaitMillisecondsSince(std::uint32_t start, int milliseconds) {
    // Windows may end a sleep up to a tick early.
    for (int passed = 0; (passed = TimeDifference(NowMs(), start)) < milliseconds;)
        SleepMs(milliseconds - passed);
}

inline void WaitMilliseconds(int milliseconds) {
    WaitMillisecondsSince(NowMs(), milliseconds);
}
