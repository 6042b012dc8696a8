// The bridge from the statuses of the toolkit and the engine to the framework's exceptions.
#pragma once

#include "toolkit/core/status.h"

// The memory or the resource exception where the status says so, and otherwise the user exception.
[[noreturn]] void ThrowStatus(Status status);

inline void ThrowIfFailed(Status status) {
    if (Failed(status))
        ThrowStatus(status);
}
