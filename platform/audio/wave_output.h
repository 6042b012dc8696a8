// The thread that keeps a wave-out device supplied from a mixer. It sleeps while nothing plays.
#pragma once

#include <atomic>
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
    struct Settings {
        UINT device;
        std::size_t maxBlockBytes;
        bool urgent;  // The thread runs ahead of all others.
    };

    // The mutex guards the mixer and its samples. The depth outlives the output, and what it has
    // learned with it.
    WaveOutput(const Settings& settings, Mixer& mixer, QueueDepth& depth, std::mutex& mutex)
        : m_settings(settings), m_mixer(mixer), m_depth(depth), m_mutex(mutex) {}

    // Lets the device play what it has been given, then closes it. The mutex must not be held.
    ~WaveOutput();

    // Opens the device and starts the thread.
    bool Start();

    // Makes the thread look for samples that have begun to play.
    void Wake() { SetEvent(m_woken.get()); }

private:
    bool OpenDevice();
    std::size_t Queued() const { return m_device ? m_device->Queued() : 0; }

    void Run();
    void CollectPlayed();
    bool Supply();
    bool FillQueue(std::size_t blocks);
    bool QueueBlock();
    bool NeedsBlock();
    void MixInto(std::span<std::uint8_t> block);
    void Rest();
    void GiveUpDevice();

    Settings m_settings;
    Mixer& m_mixer;
    QueueDepth& m_depth;
    std::mutex& m_mutex;

    // The thread waits for the first while nothing is queued, and else for the second. So being
    // woken never hides that the device has stalled.
    UniqueHandle m_woken{CreateEventA(nullptr, FALSE, FALSE, nullptr)};
    UniqueHandle m_played{CreateEventA(nullptr, FALSE, FALSE, nullptr)};

    std::atomic<bool> m_closing = false;
    std::thread m_thread;

    // Only the thread touches these while it runs.
    std::unique_ptr<WaveDevice> m_device;
    int m_tailLeft = 0;  // The blocks of silence that are still to follow the last sound.
};
