// An open wave-out device, and the ring of blocks in which it is given its sound.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/formats/wav.h"
#include "platform/win32/handles.h"
#include "platform/win32/pinned.h"

class WaveDevice : Pinned {
public:
    static constexpr std::size_t kBlockCount = 32;

    // Whether the device can play sound of this format, without opening it.
    static bool Supports(UINT id, const PcmFormat& format);

    // The event is set whenever a block has been played. Null when the device does not open.
    static std::unique_ptr<WaveDevice> Open(UINT id, const PcmFormat& format,
                                            std::size_t blockFrames, HANDLE event);

    // Drops what is queued.
    ~WaveDevice();

    // The blocks that have been queued and not taken back.
    std::size_t Queued() const { return m_queued; }

    // It has played all that it was given, or was given nothing.
    bool Idle() const;

    // The block to fill and then to queue. There must be one left.
    std::span<std::uint8_t> NextBlock() { return FreeBlock().bytes; }
    bool QueueNextBlock();

    // Takes back the oldest block; false when that has not been played yet.
    bool TakeBackBlock();

    void Pause() { waveOutPause(m_handle.get()); }
    void Resume() { waveOutRestart(m_handle.get()); }

    // Stops at once, and marks every queued block as played; a paused device plays on.
    void Reset();

private:
    struct Block {
        WAVEHDR header{};
        std::vector<std::uint8_t> bytes;
    };

    Block& FreeBlock() { return m_blocks[(m_oldest + m_queued) % kBlockCount]; }

    std::array<Block, kBlockCount> m_blocks;
    std::size_t m_oldest = 0;
    std::size_t m_queued = 0;
    Unique<HWAVEOUT, waveOutClose> m_handle;
};
