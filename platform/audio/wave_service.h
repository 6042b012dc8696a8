// Windows' wave-out service may run threads of its own in this process. Wine's ends its thread by
// itself once the last device has closed, and a process that ends while such a thread is still
// ending is torn down by a crash. So a program waits for those threads before it ends.
#pragma once

#include <vector>

#include "platform/win32/handles.h"

// The threads of this process that began in winmm: the service's own.
std::vector<UniqueHandle> WaveServiceThreads();

// Waits, for at most so long, until every thread of the service has ended.
void AwaitWaveServiceThreads(DWORD patienceMs);
