// Records what the sound server plays, from its monitor, and when each part of it arrived.
//
// The sound server hands the recording on in pieces. A thread watches the file grow, a millisecond
// at a time, and notes when each piece arrived: a sample is at the output no later than that. What
// the server and the recorder add on the way is the same for every player.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "bench/support/measure.h"
#include "platform/win32/pinned.h"

// The recording's samples are mono, of 16 bits, at this rate.
constexpr int kRecordingRate = 22'050;

// What a wait for the output to fall quiet waits for: the recording has held nothing louder than
// the level for so long, since a loud sample where that is asked, and the condition holds.
struct Quiet {
    Seconds lasting;
    int level;
    bool afterLoud;
    std::function<bool()> done;
};

class OutputRecorder : Pinned {
public:
    // Returns when sound is being recorded. Throws when it is not.
    OutputRecorder();
    ~OutputRecorder();

    // The samples that have arrived so far, from a position on.
    std::vector<std::int16_t> Samples(std::size_t from = 0) const;
    std::size_t Length() const;

    // When the sample at this position was first seen; for one that has not arrived, when the
    // last piece did.
    Moment ArrivalOf(std::size_t position) const;

    // Waits until the recording from the position on is quiet; false where it is not within a time
    // so long that only a fault explains it.
    [[nodiscard]] bool AwaitQuiet(std::size_t from, const Quiet& quiet) const;

    // The recording keeps the sound server's pace, one sample after another at a fixed rate. So
    // the pieces that arrive soonest keep their distance behind the clock, unless samples were
    // lost on the way. This is as much as the recording may have lost.
    Seconds LostOnTheWay() const;

private:
    struct Arrival {
        Moment moment;
        std::size_t length;  // of the recording since then
    };

    void Watch();

    std::string m_file;
    std::string m_process;

    mutable std::mutex m_mutex;
    std::vector<Arrival> m_arrivals;
    std::atomic<bool> m_stopping = false;
    std::thread m_watcher;
};
