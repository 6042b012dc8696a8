// Reads WAV files that hold plain PCM samples.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/formats/riff.h"

// Nothing is recorded faster, so a higher rate in a file is damage.
constexpr int kMaxSampleRate = 768'000;

// Samples of 8 bits are unsigned, with silence at 128; those of 16 bits are signed. A frame is one
// sample for each channel, the left one first.
struct PcmFormat {
    int bits = 8;
    int rate = 11'025;
    int channels = 1;

    constexpr bool IsValid() const {
        return (bits == 8 || bits == 16) && (channels == 1 || channels == 2) && rate > 0 &&
               rate <= kMaxSampleRate;
    }

    constexpr std::size_t FrameBytes() const { return bits / 8 * channels; }

    bool operator==(const PcmFormat&) const = default;
};

struct WavImage {
    PcmFormat format;
    ByteView samples;  // Whole frames, and at least one.
};

// Where a file keeps its samples.
struct WavLayout {
    PcmFormat format;
    std::size_t offset = 0;
    std::size_t size = 0;   // Whole frames, at least one, and all within the file.
    bool cutShort = false;  // The file ends before its "data" chunk does.
};

// Reads no more than the chunks' headers and the format, for a file that is to be streamed.
std::optional<WavLayout> ReadWavLayout(const RiffFile& file);

// Refuses a file that is cut short. The result points into the file's bytes.
std::optional<WavImage> ReadWav(ByteView file);
