#include "platform/audio/mixer.h"

#include <algorithm>

AudioSample* Mixer::Allocate() {
    return m_samples.size() < m_capacity ? &m_samples.emplace_back(m_output).sample : nullptr;
}

void Mixer::Release(const AudioSample* sample) {
    m_samples.remove_if([sample](const Placed& own) { return &own.sample == sample; });
}

bool Mixer::Holds(const AudioSample* sample) const {
    return std::ranges::any_of(m_samples,
                               [sample](const Placed& own) { return &own.sample == sample; });
}

Mixer::Lane Mixer::Place(const AudioSample* sample, std::span<const std::size_t> queued) {
    const auto own = std::ranges::find_if(
        m_samples, [sample](const Placed& placed) { return &placed.sample == sample; });
    if (own == m_samples.end())
        return 0;
    const std::size_t lanes = std::min(queued.size(), kLaneCount);
    Lane chosen = 0;
    for (Lane lane = 0; lane < lanes; ++lane) {
        if (queued[lane] == 0 && !PlaysOther(lane, sample)) {
            chosen = lane;
            break;
        }
        if (queued[lane] < queued[chosen])
            chosen = lane;
    }
    own->lane = chosen;
    return chosen;
}

bool Mixer::AnyPlaying(Lane lane) const {
    return PlaysOther(lane, nullptr);
}

bool Mixer::PlaysOther(Lane lane, const AudioSample* sample) const {
    return std::ranges::any_of(m_samples, [=](const Placed& placed) {
        return placed.lane == lane && &placed.sample != sample &&
               placed.sample.GetStatus() == SampleStatus::Playing;
    });
}

void Mixer::Abandon(Lane lane) {
    for (Placed& placed : m_samples) {
        if (placed.lane == lane)
            placed.sample.End();
    }
    m_unheard[lane].clear();
}

void Mixer::Mix(Lane lane, std::span<std::uint8_t> block) {
    m_sums.assign(block.size() / m_output.FrameBytes() * m_output.channels, 0);
    for (Placed& placed : m_samples) {
        if (placed.lane == lane)
            placed.sample.MixInto(m_sums, m_blocksMixed);
    }
    m_unheard[lane].push_back(m_blocksMixed++);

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

void Mixer::OnBlockHeard(Lane lane) {
    if (m_unheard[lane].empty())
        return;
    const std::uint64_t block = m_unheard[lane].front();
    m_unheard[lane].pop_front();
    for (Placed& placed : m_samples) {
        if (placed.lane == lane)
            placed.sample.OnBlockHeard(block);
    }
}

void Mixer::Move(Lane from, Lane to) {
    for (Placed& placed : m_samples) {
        if (placed.lane == from)
            placed.lane = to;
    }
}

void Mixer::Gather() {
    for (Placed& placed : m_samples)
        placed.lane = 0;
}
