// Windows' wave-out service may run threads of its own in this process. Wine's ends its thread by
// itself once the last device has closed, and a process that ends while such a thread is still
// ending is torn down by a crash. So a program waits for those threads before it ends.
//
// The service's threads begin in winmm, and so does a multimedia timer's, which lives as long as
// its timer. They are told apart by where they began: the service's threads are those that begin
// where a thread began during a call into the service.
#pragma once

#include <vector>

#include "platform/win32/handles.h"

// Wraps each call into the wave-out service that may start its threads, until it has been seen
// where they begin.
class WaveServiceCall {
public:
    WaveServiceCall();
    ~WaveServiceCall();
    WaveServiceCall(const WaveServiceCall&) = delete;
    WaveServiceCall& operator=(const WaveServiceCall&) = delete;

private:
    bool m_learning;
    std::vector<DWORD> m_before;  // The threads that had begun in winmm, by their ids.
};

// The threads of this process that the service runs.
std::vector<UniqueHandle> WaveServiceThreads();

// Waits, for at most so long, until every thread of the service has ended.
void AwaitWaveServiceThreads(DWORD patienceMs);
