// The thread that keeps a wave-out device supplied from a lane of a mixer. It sleeps while nothing
// plays.
//
// The mutex that guards the mixer guards the device and its queue too, so the library's caller can
// stop the device at once for a sound that was alone on the lane, and no block that the thread has
// mixed of that sound is queued after it.
#pragma once

#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/audio/lane_choice.h"
#include "platform/audio/mixer.h"
#include "platform/audio/queue_depth.h"
#include "platform/audio/wave_device.h"
#include "platform/win32/handles.h"
#include "platform/win32/pinned.h"

class WaveOutput : Pinned {
public:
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

    // Starts the thread. The first lane's device opens before this returns, which is false where
    // it does not; another lane's opens on the thread, for the first sound that comes to it.
    bool Start();

    // Asks for no more blocks but those that end the sound, so that outputs that close together
    // drain side by side, and the destructor waits only for what is left. A paused device plays on,
    // so that a stopped sound loses nothing of what was queued of it. The mutex must not be held.
    void BeginClosing();

    // Makes the thread look for samples that have begun to play.
    void Wake() { SetEvent(m_woken.get()); }

    // Should this lane's device not open for a sound that comes to it, its sounds go to the first
    // lane, whose output this is, and are heard after what that one has queued; where the first is
    // paused, they are given up instead. The first may go before this one.
    void FallBackOn(const WaveOutput& first);

    // The rest is called with the mutex held.

    // What the lane is doing, but for the sounds on it.
    LaneView View() const;

    // Drops what the device holds, at once: the lane's sounds have all ended.
    void Silence();

    // Pauses the device where it holds blocks: no sound plays on the lane, and what it holds is of
    // the sound that has just stopped alone. The thread queues nothing more until Resume, so the
    // sound goes on from what was last heard of it.
    void Pause();
    void Resume();

private:
    // Where the thread waits next.
    enum class Await { Sound, Block, End };

    using Lock = std::unique_lock<std::mutex>;

    std::size_t Queued() const { return m_device ? m_device->Queued() : 0; }

    void Run(std::promise<bool> opening);
    Await Serve(bool stalled);
    bool OpenDevice(Lock& lock);
    void CloseDevice(Lock& lock);
    void Collect();
    bool Rests() const;
    void Rest(Lock& lock);
    bool Supply();
    bool FillQueue(std::size_t blocks);
    bool QueueBlock();
    bool NeedsBlock() const;
    void MixInto(std::span<std::uint8_t> block);
    bool HandOver();
    void GiveUpDevice(Lock& lock);

    Settings m_settings;
    Mixer& m_mixer;
    Mixer::Lane m_lane;
    QueueDepth& m_depth;
    std::mutex& m_mutex;

    // The thread waits for the first while nothing is queued or the device is paused, and else for
    // the second. So being woken never hides that the device has stalled.
    UniqueHandle m_woken{CreateEventA(nullptr, FALSE, FALSE, nullptr)};
    UniqueHandle m_played{CreateEventA(nullptr, FALSE, FALSE, nullptr)};

    // The first lane's, where this lane hands its sounds over. The first may go before this one.
    UniqueHandle m_firstWoken;
    std::shared_ptr<const bool> m_firstPaused;

    std::atomic<bool> m_closing = false;
    std::thread m_thread;

    // Guarded by the mutex.
    std::unique_ptr<WaveDevice> m_device;
    bool m_used = false;  // The device has been given blocks since it opened.
    std::shared_ptr<bool> m_paused = std::make_shared<bool>(false);  // shared with the other lanes
    std::size_t m_dropped = 0;  // Queued blocks that were dropped and are yet to be taken back.
    int m_tailLeft = 0;         // The blocks of silence that are still to follow the last sound.
    std::optional<ULONGLONG> m_refusedMs;  // by the machine's clock
};
