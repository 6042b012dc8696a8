// The thread that keeps a wave-out device supplied from a mixer. It sleeps while nothing plays.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/audio/mixer.h"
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

    // The mutex guards the mixer and its samples.
    WaveOutput(const Settings& settings, Mixer& mixer, std::mutex& mutex)
        : settings_(settings), mixer_(mixer), mutex_(mutex) {}

    // Lets the device play what it has been given, then closes it. The mutex must not be held.
    ~WaveOutput();

    // Opens the device and starts the thread.
    bool Start();

    // Makes the thread look for samples that have begun to play.
    void Wake() { SetEvent(woken_.get()); }

private:
    // A sound that starts is heard after the blocks that are queued, so the queue is kept short.
    // Only when the machine is too busy to keep that from running dry does it grow.
    static constexpr std::size_t kShortQueue = 4;

    bool OpenDevice();
    std::size_t Queued() const { return device_ ? device_->Queued() : 0; }

    void Run();
    void CollectPlayed();
    bool Supply();
    bool FillQueue();
    bool NeedsBlock();
    void MixInto(std::span<std::uint8_t> block);
    void Rest();
    void GiveUpDevice();

    Settings settings_;
    Mixer& mixer_;
    std::mutex& mutex_;

    // The thread waits for the first while nothing is queued, and else for the second. So being
    // woken never hides that the device has stalled.
    UniqueHandle woken_{CreateEventA(nullptr, FALSE, FALSE, nullptr)};
    UniqueHandle played_{CreateEventA(nullptr, FALSE, FALSE, nullptr)};

    std::atomic<bool> closing_ = false;
    std::thread thread_;

    // Only the thread touches these while it runs.
    std::unique_ptr<WaveDevice> device_;
    std::size_t queueLength_ = kShortQueue;
    int tailLeft_ = 0;  // The blocks of silence that are still to follow the last sound.
};
