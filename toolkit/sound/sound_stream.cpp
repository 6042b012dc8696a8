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
    if (stream_.sample || !sample || entry == streamTable.end())
        return false;
    IsDone();
    EndAndInitSample(sample);

    if (OpenWavFile(path) && AllocateStreamBuffers())
        stream_.timer = SetTimer(nullptr, 0, kRefillIntervalMs, StreamTimerProc);
    if (!stream_.timer) {
        stream_ = {};
        return false;
    }

    AIL_set_sample_type(sample, stream_.format.bits, stream_.format.channels);
    AIL_set_sample_playback_rate(sample, stream_.format.rate);
    AIL_set_sample_volume(sample, kNormalVolume);
    AIL_set_sample_pan(sample, kPanCenter);
    stream_.sample = sample;
    Refill();
    streaming_ = true;
    *entry = this;
    NoteStart();
    return true;
}

bool CMoxSound::OpenWavFile(const char* path) {
    std::string name = path ? path : "";
    stream_.file.reset(mmioOpenA(name.data(), nullptr, MMIO_READ));
    if (!stream_.file)
        return false;

    const auto layout = ReadLayoutOf(stream_.file.get());
    if (!layout || !SeekTo(stream_.file.get(), layout->offset)) {
        stream_.file.reset();
        return false;
    }
    stream_.format = layout->format;
    stream_.bytesLeft = layout->size;
    return true;
}

void CMoxSound::Refill() {
    if (!stream_.sample)
        return;
    while (const auto buffer = AIL_sample_buffer_ready(stream_.sample)) {
        ServeAudio();
        const ByteView bytes = ReadStream(stream_.buffers[*buffer].get());
        ServeAudio();
        AIL_load_sample_buffer(stream_.sample, *buffer, bytes);
    }
    ServeAudio();
}

void CMoxSound::StreamTick() {
    if (!stream_.file || !stream_.sample)
        return;
    if (AIL_sample_status(stream_.sample) == SampleStatus::Done)
        Stop();
    else
        Refill();
}

// The buffers are sized for twice the rate, so that a refill may come late.
bool CMoxSound::AllocateStreamBuffers() {
    PcmFormat doubled = stream_.format;
    doubled.rate *= 2;
    stream_.bufferSize = std::max(AIL_minimum_sample_buffer_size(doubled), kMinStreamBufferBytes);
    for (AudioMemory& buffer : stream_.buffers)
        buffer.reset(MEM_alloc_lock(stream_.bufferSize));
    return stream_.buffers[0] && stream_.buffers[1];
}

// No bytes at the end of the samples, which other chunks may follow.
ByteView CMoxSound::ReadStream(std::uint8_t* buffer) {
    if (!stream_.file)
        return {};
    const ByteView bytes =
        ReadInto(stream_.file.get(), {buffer, std::min(stream_.bufferSize, stream_.bytesLeft)});
    stream_.bytesLeft -= bytes.size();
    return bytes;
}

void CMoxSound::StopStream() {
    if (!stream_.sample)
        return;
    KillTimer(nullptr, stream_.timer);
    EndAndInitSample(stream_.sample);
    std::ranges::replace(streamTable, this, nullptr);
    stream_ = {};
}
