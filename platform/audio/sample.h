// One of the sounds that a mixer plays at once: where its frames come from, how far it has got and
// how loud it is.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/formats/wav.h"

enum class SampleStatus { Done = 2, Playing = 4, Stopped = 8 };

constexpr int kMaxSampleVolume = 127;

constexpr int kPanLeft = 0;
constexpr int kPanCenter = 64;
constexpr int kPanRight = 127;

constexpr int kLoopForever = 0;

// A sample plays either a WAV image or a stream, which is fed to it through two buffers in turn.
// It only borrows their bytes, until it is done.
class AudioSample {
public:
    explicit AudioSample(const PcmFormat& output) : m_output(output) {}

    // Ends the sample, and gives it full volume, the centre and a single pass.
    void Init() { *this = AudioSample{m_output}; }

    // Takes the samples and the format of a WAV image. False when it is malformed or not PCM.
    bool SetFile(ByteView image);

    void SetType(int bits, int channels);
    void SetRate(int rate);
    void SetVolume(int volume);
    void SetPan(int pan);
    void SetLoopCount(int count) { m_loopCount = count; }

    int Rate() const { return m_format.rate; }
    SampleStatus GetStatus() const { return m_status; }

    // Plays the image from its beginning. False for a sample without one, such as a stream, which
    // it leaves as it was.
    bool Start();
    void Stop();
    void Resume();
    void End();

    // The stream buffer to load next, 0 or 1. There is none while both are in use, nor after the
    // stream's end.
    std::optional<int> ReadyBuffer() const;

    // Queues whole frames, and starts the stream with the first. No bytes mean its end. Any buffer
    // but the ready one is ignored.
    void LoadBuffer(int buffer, ByteView bytes);

    // Adds the next frames, on the 16-bit scale, to the sums of the output block with this number.
    // False where the sample has none to add: it does not play, or has added its last.
    bool MixInto(std::span<int> sums, std::uint64_t block);

    // A sample counts as playing until the block with its last frame has been heard.
    void OnBlockHeard(std::uint64_t block);

private:
    struct Frame {
        int left = 0;
        int right = 0;
    };

    void Rewind();
    bool CatchUp();
    std::optional<Frame> ReadFrame();
    void TakeNextBytes();
    Frame Interpolate() const;
    void AddFrame(Frame frame, std::span<int> sums) const;

    PcmFormat m_output;
    PcmFormat m_format;
    int m_volume = kMaxSampleVolume;
    int m_pan = kPanCenter;
    int m_loopCount = 1;
    SampleStatus m_status = SampleStatus::Done;

    ByteView m_image;
    int m_passes = 0;

    ByteView m_unread;
    ByteView m_queued;
    int m_nextBuffer = 0;
    bool m_complete = false;  // No more bytes will be loaded.

    // The output lies m_phase / m_output.rate of the way from one source frame to the next.
    Frame m_current;
    Frame m_next;
    int m_phase = 0;
    bool m_atLastFrame = false;
    std::optional<std::uint64_t> m_lastBlock;
};
