// An open wave-out device, with the thread that keeps it supplied from a mixer. The thread sleeps
// while nothing plays.
#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/audio/mixer.h"
#include "platform/win32/handles.h"
#include "platform/win32/pinned.h"

class WaveOutput : Pinned {
public:
    struct Settings {
        UINT device;
        std::size_t maxBlockBytes;
        bool urgent;  // The thread runs ahead of all others.
    };

    // The mutex guards the mixer and its samples. Null when the device does not open.
    static std::unique_ptr<WaveOutput> Open(const Settings& settings, Mixer& mixer,
                                            std::mutex& mutex);

    WaveOutput(Mixer& mixer, std::mutex& mutex) : mixer_(mixer), mutex_(mutex) {}

    // Lets the device play what it has been given, then closes it. The mutex must not be held.
    ~WaveOutput();

    // Makes the thread look for samples that have begun to play.
    void Wake() { SetEvent(event_.get()); }

private:
    struct Block {
        WAVEHDR header{};
        std::vector<std::uint8_t> bytes;
    };

    // A sound that starts is heard after the blocks that are queued, so the queue is kept short.
    // Only when the machine is too busy to keep that from running dry does it grow.
    static constexpr int kBlockMs = 10;
    static constexpr std::size_t kShortQueue = 4;
    static constexpr std::size_t kLongQueue = 32;

    // A device reports a block as played somewhat early, and may drop what it still holds when its
    // queue ends. So this many blocks of silence follow the last sound.
    static constexpr int kTailBlocks = 8;

    bool OpenDevice(const Settings& settings);
    void Run(bool urgent);
    void CollectPlayed();
    void Supply();
    bool MixNext(Block& block);

    Mixer& mixer_;
    std::mutex& mutex_;
    UniqueHandle event_;
    Unique<HWAVEOUT, waveOutClose> device_;
    std::atomic<bool> closing_ = false;
    std::thread thread_;

    // A ring, which only the thread touches while it runs.
    std::array<Block, kLongQueue> blocks_;
    std::size_t oldest_ = 0;
    std::size_t queued_ = 0;
    std::size_t queueLength_ = kShortQueue;
    int tailLeft_ = 0;
};
