#include "platform/audio/sample.h"

#include <algorithm>
#include <utility>

namespace {

int ReadLevel(ByteReader& reader, int bits) {
    return bits == 8 ? (reader.U8() - 128) * 256 : reader.I16();
}

}  // namespace

bool AudioSample::SetFile(ByteView image) {
    End();
    const auto wav = ReadWav(image);
    image_ = wav ? wav->samples : ByteView{};
    if (wav)
        format_ = wav->format;
    return wav.has_value();
}

void AudioSample::SetType(int bits, int channels) {
    if (const PcmFormat format{bits, format_.rate, channels}; format.IsValid())
        format_ = format;
}

void AudioSample::SetRate(int rate) {
    format_.rate = std::clamp(rate, 1, kMaxSampleRate);
}

void AudioSample::SetVolume(int volume) {
    volume_ = std::clamp(volume, 0, kMaxSampleVolume);
}

void AudioSample::SetPan(int pan) {
    pan_ = std::clamp(pan, kPanLeft, kPanRight);
}

void AudioSample::Start() {
    if (image_.empty())
        return;
    Rewind();
    unread_ = image_;
    passes_ = 1;
    complete_ = true;
}

void AudioSample::Stop() {
    if (status_ == SampleStatus::Playing)
        status_ = SampleStatus::Stopped;
}

void AudioSample::Resume() {
    if (status_ == SampleStatus::Stopped)
        status_ = SampleStatus::Playing;
}

void AudioSample::End() {
    status_ = SampleStatus::Done;
    unread_ = queued_ = {};
}

std::optional<int> AudioSample::ReadyBuffer() const {
    if (complete_ || !queued_.empty())
        return std::nullopt;
    return nextBuffer_;
}

void AudioSample::LoadBuffer(int buffer, ByteView bytes) {
    if (buffer != ReadyBuffer())
        return;
    complete_ = bytes.empty();
    if (complete_)
        return;
    if (status_ == SampleStatus::Done) {
        image_ = {};
        Rewind();
    }
    (unread_.empty() ? unread_ : queued_) = bytes;
    nextBuffer_ = 1 - nextBuffer_;
}

void AudioSample::MixInto(std::span<int> sums, std::uint64_t block) {
    if (status_ != SampleStatus::Playing || lastBlock_)
        return;
    for (; !sums.empty() && CatchUp(); sums = sums.subspan(output_.channels)) {
        AddFrame(Interpolate(), sums);
        phase_ += format_.rate;
    }
    if (atLastFrame_ && phase_ >= output_.rate)
        lastBlock_ = block;
}

void AudioSample::OnBlockHeard(std::uint64_t block) {
    if (status_ == SampleStatus::Playing && lastBlock_ && block >= *lastBlock_)
        End();
}

void AudioSample::Rewind() {
    status_ = SampleStatus::Playing;
    phase_ = 2 * output_.rate;  // Two frames are read before the first is played.
    atLastFrame_ = false;
    lastBlock_.reset();
}

// Reads on until the output lies between current_ and next_. False at the end, and while a stream
// waits for a buffer.
bool AudioSample::CatchUp() {
    for (; phase_ >= output_.rate; phase_ -= output_.rate) {
        if (atLastFrame_)
            return false;
        const auto frame = ReadFrame();
        if (!frame && !complete_)
            return false;
        atLastFrame_ = !frame;
        current_ = std::exchange(next_, frame.value_or(next_));
    }
    return true;
}

std::optional<AudioSample::Frame> AudioSample::ReadFrame() {
    if (unread_.size() < format_.FrameBytes())
        TakeNextBytes();

    ByteReader reader{unread_};
    const int left = ReadLevel(reader, format_.bits);
    const int right = format_.channels == 2 ? ReadLevel(reader, format_.bits) : left;
    if (!reader.Ok())
        return std::nullopt;
    unread_ = unread_.subspan(reader.Position());
    return Frame{left, right};
}

void AudioSample::TakeNextBytes() {
    if (image_.empty()) {
        unread_ = std::exchange(queued_, {});
    } else if (loopCount_ == kLoopForever) {
        unread_ = image_;
    } else if (passes_ < loopCount_) {
        unread_ = image_;
        ++passes_;
    }
}

AudioSample::Frame AudioSample::Interpolate() const {
    const auto between = [this](int from, int to) {
        return from + static_cast<int>(std::int64_t{to - from} * phase_ / output_.rate);
    };
    return {between(current_.left, next_.left), between(current_.right, next_.right)};
}

// Panning turns the far side down and leaves the near side as it is.
void AudioSample::AddFrame(Frame frame, std::span<int> sums) const {
    const int left = frame.left * volume_ / kMaxSampleVolume;
    const int right = frame.right * volume_ / kMaxSampleVolume;
    if (output_.channels == 1) {
        sums[0] += (left + right) / 2;
        return;
    }
    sums[0] += left * (kPanRight - std::max(pan_, kPanCenter)) / (kPanRight - kPanCenter);
    sums[1] += right * (std::min(pan_, kPanCenter) - kPanLeft) / (kPanCenter - kPanLeft);
}
