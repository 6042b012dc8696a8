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
    m_image = wav ? wav->samples : ByteView{};
    if (wav)
        m_format = wav->format;
    return wav.has_value();
}

void AudioSample::SetType(int bits, int channels) {
    if (const PcmFormat format{bits, m_format.rate, channels}; format.IsValid())
        m_format = format;
}

void AudioSample::SetRate(int rate) {
    m_format.rate = std::clamp(rate, 1, kMaxSampleRate);
}

void AudioSample::SetVolume(int volume) {
    m_volume = std::clamp(volume, 0, kMaxSampleVolume);
}

void AudioSample::SetPan(int pan) {
    m_pan = std::clamp(pan, kPanLeft, kPanRight);
}

bool AudioSample::Start() {
    if (m_image.empty())
        return false;
    Rewind();
    m_unread = m_image;
    m_passes = 1;
    m_complete = true;
    return true;
}

void AudioSample::Stop() {
    if (m_status == SampleStatus::Playing)
        m_status = SampleStatus::Stopped;
}

void AudioSample::Resume() {
    if (m_status == SampleStatus::Stopped)
        m_status = SampleStatus::Playing;
}

void AudioSample::End() {
    m_status = SampleStatus::Done;
    m_unread = m_queued = {};
}

std::optional<int> AudioSample::ReadyBuffer() const {
    if (m_complete || !m_queued.empty())
        return std::nullopt;
    return m_nextBuffer;
}

void AudioSample::LoadBuffer(int buffer, ByteView bytes) {
    if (buffer != ReadyBuffer())
        return;
    m_complete = bytes.empty();
    if (m_complete)
        return;
    if (m_status == SampleStatus::Done) {
        m_image = {};
        Rewind();
    }
    (m_unread.empty() ? m_unread : m_queued) = bytes;
    m_nextBuffer = 1 - m_nextBuffer;
}

bool AudioSample::MixInto(std::span<int> sums, std::uint64_t block) {
    if (m_status != SampleStatus::Playing || m_lastBlock)
        return false;
    for (; !sums.empty() && CatchUp(); sums = sums.subspan(m_output.channels)) {
        AddFrame(Interpolate(), sums);
        m_phase += m_format.rate;
    }
    if (m_atLastFrame && m_phase >= m_output.rate)
        m_lastBlock = block;
    return true;
}

void AudioSample::OnBlockHeard(std::uint64_t block) {
    if (m_status == SampleStatus::Playing && m_lastBlock && block >= *m_lastBlock)
        End();
}

void AudioSample::Rewind() {
    m_status = SampleStatus::Playing;
    m_phase = 2 * m_output.rate;  // Two frames are read before the first is played.
    m_atLastFrame = false;
    m_lastBlock.reset();
}

// Reads on until the output lies between m_current and m_next. False at the end, and while a stream
// waits for a buffer.
bool AudioSample::CatchUp() {
    for (; m_phase >= m_output.rate; m_phase -= m_output.rate) {
        if (m_atLastFrame)
            return false;
        const auto frame = ReadFrame();
        if (!frame && !m_complete)
            return false;
        m_atLastFrame = !frame;
        m_current = std::exchange(m_next, frame.value_or(m_next));
    }
    return true;
}

std::optional<AudioSample::Frame> AudioSample::ReadFrame() {
    if (m_unread.size() < m_format.FrameBytes())
        TakeNextBytes();

    ByteReader reader{m_unread};
    const int left = ReadLevel(reader, m_format.bits);
    const int right = m_format.channels == 2 ? ReadLevel(reader, m_format.bits) : left;
    if (!reader.Ok())
        return std::nullopt;
    m_unread = m_unread.subspan(reader.Position());
    return Frame{left, right};
}

void AudioSample::TakeNextBytes() {
    if (m_image.empty()) {
        m_unread = std::exchange(m_queued, {});
    } else if (m_loopCount == kLoopForever) {
        m_unread = m_image;
    } else if (m_passes < m_loopCount) {
        m_unread = m_image;
        ++m_passes;
    }
}

AudioSample::Frame AudioSample::Interpolate() const {
    const auto between = [this](int from, int to) {
        return from + static_cast<int>(std::int64_t{to - from} * m_phase / m_output.rate);
    };
    return {between(m_current.left, m_next.left), between(m_current.right, m_next.right)};
}

// Panning turns the far side down and leaves the near side as it is.
void AudioSample::AddFrame(Frame frame, std::span<int> sums) const {
    const int left = frame.left * m_volume / kMaxSampleVolume;
    const int right = frame.right * m_volume / kMaxSampleVolume;
    if (m_output.channels == 1) {
        sums[0] += (left + right) / 2;
        return;
    }
    sums[0] += left * (kPanRight - std::max(m_pan, kPanCenter)) / (kPanRight - kPanCenter);
    sums[1] += right * (std::min(m_pan, kPanCenter) - kPanLeft) / (kPanCenter - kPanLeft);
}
