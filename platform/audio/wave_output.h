// The thread that keeps a wave-out device supplied from a lane of a mixer. It sleeps while nothing
// plays.
#pragma once

#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/audio/mixer.h"
#include "platform/audio/queue_depth.h"
#include "platform/audio/wave_device.h"
#include "platform/win32/handles.h"
#include "platform/win32/pinned.h"

class WaveOutput : Pinned {
public:
    static constexpr ULONGLONG kSettleMs = 50;

    // A lane whose device would not open again takes no sound for this long, and then tries again.
    static constexpr ULONGLONG kRefusedMs = 2000;

    struct Settings {
        UINT device;
        std::size_t maxBlockBytes;
        bool urgent;  // The thread runs ahead of all others.
    };

    // The mutex guards the mixer and its samples. The depth outlives the output, and what it has
    // learned with it.
    WaveOutput(const Settings& settings, Mixer& mixer, Mixer::Lane lane, QueueDepth& depth,
               std::mutex& mutex)
        : m_settings(settings), m_mixer(mixer), m_lane(lane), m_depth(depth), m_mutex(mutex) {}

    // Lets the device play what it has been given, then closes it. The mutex must not be held.
    ~WaveOutput();

    // Asks for no more blocks but those that end the sound, so that outputs that close together
    // drain side by side, and the destructor waits only for what is left.
    void BeginClosing() {
        m_closing = true;
        Wake();
    }

    // Starts the thread, and returns once it has opened the device or failed to.
    bool Start();

    // Makes the thread look for samples that have begun to play.
    void Wake() { SetEvent(m_woken.get()); }

    // Should this lane's device not open again for a sound that comes to it, its sounds go to the
    // first lane, whose output this is, and are heard after what that one has queued. The first
    // may go before this one.
    void FallBackOn(const WaveOutput& first);

    // Its device would not open again a moment ago, and its sounds went to the first lane.
    bool Refused() const {
        const ULONGLONG since = m_refusedMs;
        return since != 0 && GetTickCount64() - since < kRefusedMs;
    }

    // The blocks that the device holds, which a sound that joins the lane now would follow. A lane
    // whose device is closed holds none, and tries to open it for the next sound. Read on any
    // thread, it may be a moment old.
    std::size_t Backlog() const { return m_backlog; }

    // The device set off with nothing queued only a moment ago, and plays still.
    bool JustStarted() const { return m_backlog > 0 && GetTickCount64() - m_startedMs < kSettleMs; }

private:
    bool OpenDevice();
    std::size_t Queued() const { return m_device ? m_device->Queued() : 0; }
    void ShowBacklog() { m_backlog = Queued(); }

    void Run(std::promise<bool> opening);
    void CollectPlayed();
    bool Supply();
    bool FillQueue(std::size_t blocks);
    bool QueueBlock();
    bool NeedsBlock();
    void MixInto(std::span<std::uint8_t> block);
    void Rest();
    bool HandOver();
    void GiveUpDevice();

    Settings m_settings;
    Mixer& m_mixer;
    Mixer::Lane m_lane;
    QueueDepth& m_depth;
    std::mutex& m_mutex;

    // The thread waits for the first while nothing is queued, and else for the second. So being
    // woken never hides that the device has stalled.
    UniqueHandle m_woken{CreateEventA(nullptr, FALSE, FALSE, nullptr)};
    UniqueHandle m_played{CreateEventA(nullptr, FALSE, FALSE, nullptr)};

    UniqueHandle m_firstWoken;  // the first lane's, where this lane hands its sounds over

    std::atomic<bool> m_closing = false;
    std::atomic<ULONGLONG> m_refusedMs = 0;  // by the machine's clock; none yet
    std::atomic<std::size_t> m_backlog = 0;
    std::atomic<ULONGLONG> m_startedMs = 0;  // by the machine's clock
    std::thread m_thread;

    // Only the thread touches these while it runs.
    std::unique_ptr<WaveDevice> m_device;
    int m_tailLeft = 0;  // The blocks of silence that are still to follow the last sound.
};
