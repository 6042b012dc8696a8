// Waiting for something to happen, by the real clock and with the message queue served.
#pragma once

#include <functional>

// Dispatches the messages that are waiting for this thread.
void PumpMessages();

// False when the condition has not come true within a time so long that only a fault explains it.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition);
