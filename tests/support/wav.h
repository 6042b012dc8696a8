// Makes WAV files, most of them of one pure tone. It needs nothing of Windows.
#pragma once

#include <cmath>
#include <numbers>

#include "platform/formats/wav.h"
#include "tests/support/bytes.h"

constexpr PcmFormat kEffectFormat{.bits = 8, .rate = 22'050, .channels = 1};

// On the 16-bit scale. Three tones at once are not yet clipped.
constexpr int kToneLevel = 10'000;

// The content of a "fmt " chunk.
inline Bytes WavFormat(const PcmFormat& format, int encoding = 1) {
    return Bytes{}
        .I16(encoding, format.channels)
        .I32(format.rate, format.rate * format.FrameBytes())
        .I16(format.FrameBytes(), format.bits);
}

inline Bytes WaveForm(ByteView chunks) {
    return Bytes{}.Chunk("RIFF", Bytes{}.Text("WAVE").Append(chunks));
}

inline Bytes WavFile(const PcmFormat& format, ByteView samples) {
    return WaveForm(Bytes{}.Chunk("fmt ", WavFormat(format)).Chunk("data", samples));
}

inline Bytes ToneSamples(int hertz, int milliseconds, const PcmFormat& format = kEffectFormat) {
    Bytes samples;
    for (int frame = 0; frame < std::int64_t{format.rate} * milliseconds / 1000; ++frame) {
        const double level =
            kToneLevel * std::sin(2 * std::numbers::pi * hertz * frame / format.rate);
        for (int channel = 0; channel < format.channels; ++channel) {
            if (format.bits == 8)
                samples.U8(std::lround(level / 256) + 128);
            else
                samples.I16(std::lround(level));
        }
    }
    return samples;
}

inline Bytes ToneWav(int hertz, int milliseconds, const PcmFormat& format = kEffectFormat) {
    return WavFile(format, ToneSamples(hertz, milliseconds, format));
}
