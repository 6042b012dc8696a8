// How many blocks a wave-out device is kept ahead by, and how often it ran dry all the same.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

#include "platform/win32/pinned.h"

class QueueDepth : Pinned {
public:
    // The ring of the device's blocks holds no more.
    static constexpr std::size_t kMostBlocks = 32;

    // The blocks to keep queued.
    std::size_t Blocks() const { return m_blocks; }

    // A sound starts on a device that has nothing queued and nothing due.
    void OnStart();

    // A block was due, and the device had played all that it was given.
    void OnUnderrun();

    std::uint64_t Underruns() const { return m_underruns; }

private:
    // A sound that starts is heard after the blocks that are queued, so the queue is kept short.
    // Only when the machine is too busy to keep that from running dry does it grow.
    static constexpr std::size_t kShortQueue = 4;

    std::size_t m_blocks = kShortQueue;
    std::atomic<std::uint64_t> m_underruns = 0;
};
