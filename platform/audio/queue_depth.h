// How many blocks a wave-out device is kept ahead by, as it has learned from the machine. The
// devices of one driver learn together, each on its own thread, so a hiccup that starves two of
// them deepens the queue for each: the queue errs towards safety, which costs a sound that starts
// nothing where it goes to a device with nothing queued, and only that sound's wait where it must
// join a device that plays.
//
// A sound that starts on an idle device is heard from its first block, however many follow it, so
// the device starts with a deep queue. While sound plays, the queue is kept as short as the machine
// allows, since a sound that joins a device's lane is heard only after the blocks queued already:
// it grows whenever the device ran dry or came near to it, and shrinks by a block only after each
// long spell without that.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>

#include "platform/win32/clock.h"
#include "platform/win32/pinned.h"

class QueueDepth : Pinned {
public:
    // The ring of the device's blocks holds no more.
    static constexpr std::size_t kMostBlocks = 32;

    static constexpr std::size_t kFirstBlocks = 16;
    static constexpr std::size_t kLeastBlocks = 8;
    static constexpr std::uint64_t kCalmMs = 60'000;

    // It measures its spells by the clock.
    explicit QueueDepth(Clock& clock) : m_clock(clock), m_calmSince(clock.Uptime()) {}

    // The blocks to queue when a sound starts on a device that has nothing queued.
    std::size_t First() const { return std::max(kFirstBlocks, Running()); }

    // The blocks to keep queued while sound plays.
    std::size_t Running() const { return m_running; }

    // A block was due, and the device had played all that it was given. The queue doubles.
    void OnUnderrun();

    // A block was due, and the device had no more than one left. The queue grows by a block.
    void OnNearMiss();

    // Blocks were played in time.
    void OnCalm();

    std::uint64_t Underruns() const { return m_underruns; }

private:
    void Deepen(std::size_t blocks);

    Clock& m_clock;
    std::atomic<std::size_t> m_running = kLeastBlocks;
    std::mutex m_mutex;  // Guards the spell, and each change of the depth.
    std::uint64_t m_calmSince;
    std::atomic<std::uint64_t> m_underruns = 0;
};
