// Windows' wave-out service may run threads of its own in this process. Wine's ends its thread by
// itself once the last device has closed, and a process that ends while such a thread is still
// ending is torn down by a crash. So a program waits for those threads before it ends.
//
// The service's threads begin in winmm, and so does a multimedia timer's, which lives as long as
// its timer. They are told apart by where they began: the service's threads are those that begin
// where a thread began during a call into the service.
#pragma once

#include <mutex>
#include <vector>

#include "platform/win32/handles.h"
#include "platform/win32/pinned.h"

// Where the service's threads begin, once a call has been seen to start one. The program has one
// of these; a test may make its own.
class WaveServiceStarts : Pinned {
public:
    bool Learning() const;

    // The threads of this process that the service runs. While nothing has been learned, which is
    // so when another caller of the service, such as a video that plays sound, started its threads
    // before any watched call, a timer's thread cannot be told from the service's, and every thread
    // that began in winmm counts.
    std::vector<UniqueHandle> Threads() const;

private:
    friend class WaveServiceCall;
    void Learn(const std::vector<DWORD>& before);

    mutable std::mutex m_mutex;
    std::vector<const void*> m_starts;
};

WaveServiceStarts& ProgramWaveServiceStarts();

// Wraps each call into the wave-out service that may start its threads, until it has been seen
// where they begin.
class WaveServiceCall {
public:
    explicit WaveServiceCall(WaveServiceStarts& starts = ProgramWaveServiceStarts());
    ~WaveServiceCall();
    WaveServiceCall(const WaveServiceCall&) = delete;
    WaveServiceCall& operator=(const WaveServiceCall&) = delete;

private:
    WaveServiceStarts& m_starts;
    bool m_learning;
    std::vector<DWORD> m_before;  // The threads that had begun in winmm, by their ids.
};

// Waits, for at most so long, until every thread of the service has ended.
void AwaitWaveServiceThreads(DWORD patienceMs,
                             const WaveServiceStarts& starts = ProgramWaveServiceStarts());
