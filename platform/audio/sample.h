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
    explicit AudioSample(const PcmFormat& output) : output_(output) {}

    // Ends the sample, and gives it full volume, the centre and a single pass.
    void Init() { *this = AudioSample{output_}; }

    // Takes the samples and the format of a WAV image. False when it is malformed or not PCM.
    bool SetFile(ByteView image);

    void SetType(int bits, int channels);
    void SetRate(int rate);
    void SetVolume(int volume);
    void SetPan(int pan);
    void SetLoopCount(int count) { loopCount_ = count; }

    int Rate() const { return format_.rate; }
    SampleStatus GetStatus() const { return status_; }

    // Plays the image from its beginning.
    void Start();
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
    void MixInto(std::span<int> sums, std::uint64_t block);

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

    PcmFormat output_;
    PcmFormat format_;
    int volume_ = kMaxSampleVolume;
    int pan_ = kPanCenter;
    int loopCount_ = 1;
    SampleStatus status_ = SampleStatus::Done;

    ByteView image_;
    int passes_ = 0;

    ByteView unread_;
    ByteView queued_;
    int nextBuffer_ = 0;
    bool complete_ = false;  // No more bytes will be loaded.

    // The output lies phase_ / output_.rate of the way from one source frame to the next.
    Frame current_;
    Frame next_;
    int phase_ = 0;
    bool atLastFrame_ = false;
    std::optional<std::uint64_t> lastBlock_;
};
