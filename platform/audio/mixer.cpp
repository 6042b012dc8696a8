#include "platform/audio/mixer.h"

#include <algorithm>

AudioSample* Mixer::Allocate() {
    return m_samples.size() < m_capacity ? &m_samples.emplace_back(m_output) : nullptr;
}

void Mixer::Release(const AudioSample* sample) {
    m_samples.remove_if([sample](const AudioSample& own) { return &own == sample; });
}

bool Mixer::AnyPlaying() const {
    return std::ranges::any_of(m_samples, [](const AudioSample& sample) {
        return sample.GetStatus() == SampleStatus::Playing;
    });
}

void Mixer::Abandon() {
    for (AudioSample& sample : m_samples)
        sample.End();
    m_blocksHeard = m_blocksMixed;
}

void Mixer::Mix(std::span<std::uint8_t> block) {
    m_sums.assign(block.size() / m_output.FrameBytes() * m_output.channels, 0);
    for (AudioSample& sample : m_samples)
        sample.MixInto(m_sums, m_blocksMixed);
    ++m_blocksMixed;

    auto out = block.begin();
    for (const int sum : m_sums) {
        if (m_output.bits == 8) {
            const int rounded = (sum + 128) >> 8;
            *out++ = static_cast<std::uint8_t>(std::clamp(rounded, INT8_MIN, INT8_MAX) + 128);
        } else {
            const int level = std::clamp(sum, INT16_MIN, INT16_MAX);
            *out++ = static_cast<std::uint8_t>(level);
            *out++ = static_cast<std::uint8_t>(level >> 8);
        }
    }
}

void Mixer::OnBlockHeard() {
    for (AudioSample& sample : m_samples)
        sample.OnBlockHeard(m_blocksHeard);
    ++m_blocksHeard;
}
