#include "platform/audio/mixer.h"

#include <algorithm>

namespace {

template <typename Samples>
auto FindPlaced(Samples& samples, const AudioSample* sample) {
    return std::ranges::find_if(samples,
                                [sample](const auto& placed) { return &placed.sample == sample; });
}

}  // namespace

AudioSample* Mixer::Allocate() {
    return m_samples.size() < m_capacity ? &m_samples.emplace_back(m_output).sample : nullptr;
}

void Mixer::Release(const AudioSample* sample) {
    m_samples.remove_if([sample](const Placed& own) { return &own.sample == sample; });
    for (auto& blocks : m_unheard) {
        for (Unheard& block : blocks)
            std::erase(block.of, sample);
    }
}

bool Mixer::Holds(const AudioSample* sample) const {
    return FindPlaced(m_samples, sample) != m_samples.end();
}

void Mixer::Widen(std::size_t lanes) {
    if (m_unheard.size() < lanes)
        m_unheard.resize(lanes);
}

void Mixer::Place(const AudioSample* sample, Lane lane) {
    if (const auto own = FindPlaced(m_samples, sample);
        own != m_samples.end() && lane < LaneCount())
        own->lane = lane;
}

Mixer::Lane Mixer::LaneOf(const AudioSample* sample) const {
    const auto own = FindPlaced(m_samples, sample);
    return own == m_samples.end() ? 0 : own->lane;
}

bool Mixer::AnyPlaying(Lane lane) const {
    return std::ranges::any_of(m_samples, [=](const Placed& placed) {
        return placed.lane == lane && placed.sample.GetStatus() == SampleStatus::Playing;
    });
}

bool Mixer::PlaysOther(Lane lane, const AudioSample* sample) const {
    return std::ranges::any_of(m_samples, [=](const Placed& placed) {
        return placed.lane == lane && &placed.sample != sample &&
               placed.sample.GetStatus() == SampleStatus::Playing;
    });
}

bool Mixer::Alone(Lane lane, const AudioSample* sample) const {
    return std::ranges::none_of(m_samples, [=](const Placed& placed) {
        return placed.lane == lane && &placed.sample != sample &&
               placed.sample.GetStatus() != SampleStatus::Done;
    });
}

template <typename Condition>
bool Mixer::QueuedOfAny(Lane lane, Condition condition) const {
    return lane < LaneCount() && std::ranges::any_of(m_unheard[lane], [&](const Unheard& block) {
               return std::ranges::any_of(block.of, condition);
           });
}

bool Mixer::MayDrop(Lane lane, const AudioSample* sample) const {
    return !PlaysOther(lane, sample) && !QueuedOfAny(lane, [&](const AudioSample* of) {
        return of != sample && of->GetStatus() != SampleStatus::Done;
    });
}

bool Mixer::MayHold(Lane lane, const AudioSample* sample) const {
    return !PlaysOther(lane, sample) &&
           !QueuedOfAny(lane, [&](const AudioSample* of) { return of != sample; });
}

void Mixer::Abandon(Lane lane) {
    for (Placed& placed : m_samples) {
        if (placed.lane == lane)
            placed.sample.End();
    }
    Forget(lane);
}

void Mixer::Mix(Lane lane, std::span<std::uint8_t> block) {
    m_sums.assign(block.size() / m_output.FrameBytes() * m_output.channels, 0);
    Unheard& mixed = m_unheard[lane].emplace_back(Unheard{m_blocksMixed++, {}});
    for (Placed& placed : m_samples) {
        if (placed.lane == lane && placed.sample.MixInto(m_sums, mixed.number))
            mixed.of.push_back(&placed.sample);
    }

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
    const std::uint64_t block = m_unheard[lane].front().number;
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
