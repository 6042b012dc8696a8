#include "platform/audio/mixer.h"

#include <algorithm>

AudioSample* Mixer::Allocate() {
    return samples_.size() < capacity_ ? &samples_.emplace_back(output_) : nullptr;
}

void Mixer::Release(const AudioSample* sample) {
    samples_.remove_if([sample](const AudioSample& own) { return &own == sample; });
}

bool Mixer::AnyPlaying() const {
    return std::ranges::any_of(samples_, [](const AudioSample& sample) {
        return sample.GetStatus() == SampleStatus::Playing;
    });
}

void Mixer::Abandon() {
    for (AudioSample& sample : samples_)
        sample.End();
    blocksHeard_ = blocksMixed_;
}

void Mixer::Mix(std::span<std::uint8_t> block) {
    sums_.assign(block.size() / output_.FrameBytes() * output_.channels, 0);
    for (AudioSample& sample : samples_)
        sample.MixInto(sums_, blocksMixed_);
    ++blocksMixed_;

    auto out = block.begin();
    for (const int sum : sums_) {
        if (output_.bits == 8) {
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
    for (AudioSample& sample : samples_)
        sample.OnBlockHeard(blocksHeard_);
    ++blocksHeard_;
}
