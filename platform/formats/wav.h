// Reads WAV files that hold plain PCM samples.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/formats/byte_reader.h"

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

// No more of a "fmt " chunk than this is looked at.
constexpr std::size_t kMaxWavFormatBytes = 40;

// Reads the content of a "fmt " chunk. A format that it gives is valid.
std::optional<PcmFormat> ReadWavFormat(ByteView chunk);

// The result points into the file's bytes.
std::optional<WavImage> ReadWav(ByteView file);
