// Sums samples into blocks of output. It knows nothing of devices or threads.
#pragma once

#include <cstdint>
#include <list>
#include <span>
#include <vector>

#include "platform/audio/sample.h"

class Mixer {
public:
    Mixer(const PcmFormat& output, std::size_t capacity) : m_output(output), m_capacity(capacity) {}

    const PcmFormat& Output() const { return m_output; }

    // Null when the mixer has all the samples that it can hold.
    AudioSample* Allocate();

    // Does nothing with a sample of another mixer.
    void Release(const AudioSample* sample);

    bool AnyPlaying() const;

    // Ends every sample, and forgets the blocks that have not been heard.
    void Abandon();

    // Fills a block of whole frames with what comes next. Sums too loud for the output are clipped.
    void Mix(std::span<std::uint8_t> block);

    // Tells that the oldest block not yet heard has been played.
    void OnBlockHeard();

private:
    PcmFormat m_output;
    std::size_t m_capacity;
    std::list<AudioSample> m_samples;
    std::vector<int> m_sums;
    std::uint64_t m_blocksMixed = 0;
    std::uint64_t m_blocksHeard = 0;
};
