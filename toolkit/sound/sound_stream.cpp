// The part of CMoxSound that streams a file.
#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "toolkit/sound/sample_pool.h"
#include "toolkit/sound/serve_audio.h"
#include "toolkit/sound/sound.h"
#include "toolkit/sound/volumes.h"

namespace {

constexpr int kMaxStreams = 10;
constexpr UINT kRefillIntervalMs = 100;

// Whole frames in every format.
constexpr std::size_t kMinStreamBufferBytes = 64'760;

constinit std::array<CMoxSound*, kMaxStreams> streamTable{};

void CALLBACK StreamTimerProc(HWND, UINT, UINT_PTR, DWORD) {
    for (CMoxSound* const sound : streamTable) {
        if (sound)
            sound->StreamTick();
    }
}

// Returns the part of the buffer that was filled.
ByteView ReadInto(HMMIO file, std::span<std::uint8_t> buffer) {
    const LONG count =
        mmioRead(file, reinterpret_cast<char*>(buffer.data()), static_cast<LONG>(buffer.size()));
    return buffer.first(std::max<LONG>(count, 0));
}

bool SeekTo(HMMIO file, std::size_t offset) {
    return mmioSeek(file, static_cast<LONG>(offset), SEEK_SET) >= 0;
}

std::optional<WavLayout> ReadLayoutOf(HMMIO file) {
    const std::size_t size = std::max<LONG>(mmioSeek(file, 0, SEEK_END), 0);
    std::vector<std::uint8_t> buffer;
    const auto read = [&](std::size_t offset, std::size_t count) {
        buffer.resize(count);
        return SeekTo(file, offset) ? ReadInto(file, buffer) : ByteView{};
    };
    return ReadWavLayout({size, read});
}

}  // namespace

bool CMoxSound::StartStream(const char* path, int channelId, AudioDriver* driver, int) {
    AudioSample* const sample = PoolSample(driver, channelId);
    const auto entry = std::ranges::find(streamTable, nullptr);
    if (m_stream.sample || !sample || entry == streamTable.end())
        return false;
    IsDone();
    EndAndInitSample(sample);

    if (OpenWavFile(path) && AllocateStreamBuffers())
        m_stream.timer = SetTimer(nullptr, 0, kRefillIntervalMs, StreamTimerProc);
    if (!m_stream.timer) {
        m_stream = {};
        return false;
    }

    AIL_set_sample_type(sample, m_stream.format.bits, m_stream.format.channels);
    AIL_set_sample_playback_rate(sample, m_stream.format.rate);
    AIL_set_sample_volume(sample, kNormalVolume);
    AIL_set_sample_pan(sample, kPanCenter);
    m_stream.sample = sample;
    Refill();
    m_streaming = true;
    *entry = this;
    NoteStart();
    return true;
}

bool CMoxSound::OpenWavFile(const char* path) {
    std::string name = path ? path : "";
    m_stream.file.reset(mmioOpenA(name.data(), nullptr, MMIO_READ));
    if (!m_stream.file)
        return false;

    const auto layout = ReadLayoutOf(m_stream.file.get());
    if (!layout || !SeekTo(m_stream.file.get(), layout->offset)) {
        m_stream.file.reset();
        return false;
    }
    m_stream.format = layout->format;
    m_stream.bytesLeft = layout->size;
    return true;
}

void CMoxSound::Refill() {
    if (!m_stream.sample)
        return;
    while (const auto buffer = AIL_sample_buffer_ready(m_stream.sample)) {
        ServeAudio();
        const ByteView bytes = ReadStream(m_stream.buffers[*buffer].get());
        ServeAudio();
        AIL_load_sample_buffer(m_stream.sample, *buffer, bytes);
    }
    ServeAudio();
}

void CMoxSound::StreamTick() {
    if (!m_stream.file || !m_stream.sample)
        return;
    if (AIL_sample_status(m_stream.sample) == SampleStatus::Done)
        Stop();
    else
        Refill();
}

// The buffers are sized for twice the rate, so that a refill may come late.
bool CMoxSound::AllocateStreamBuffers() {
    PcmFormat doubled = m_stream.format;
    doubled.rate *= 2;
    m_stream.bufferSize = std::max(AIL_minimum_sample_buffer_size(doubled), kMinStreamBufferBytes);
    for (AudioMemory& buffer : m_stream.buffers)
        buffer.reset(MEM_alloc_lock(m_stream.bufferSize));
    return m_stream.buffers[0] && m_stream.buffers[1];
}

// No bytes at the end of the samples, which other chunks may follow.
ByteView CMoxSound::ReadStream(std::uint8_t* buffer) {
    if (!m_stream.file)
        return {};
    const ByteView bytes =
        ReadInto(m_stream.file.get(), {buffer, std::min(m_stream.bufferSize, m_stream.bytesLeft)});
    m_stream.bytesLeft -= bytes.size();
    return bytes;
}

void CMoxSound::StopStream() {
    if (!m_stream.sample)
        return;
    KillTimer(nullptr, m_stream.timer);
    EndAndInitSample(m_stream.sample);
    std::ranges::replace(streamTable, this, nullptr);
    m_stream = {};
}
