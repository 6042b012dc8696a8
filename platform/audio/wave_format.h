// Windows' description of a PCM format.
#pragma once

#include "platform/formats/wav.h"
#include "platform/win32/win32.h"

// The rate that a device is best opened at for sound of the given rate. A system that hands a
// device's sound on in periods of 10 ms, as Wine does, hands on whole frames of each period: at a
// rate that is not a whole number of frames in 10 ms, such as 22,050 or 11,025, it falls behind by
// a little every second, and a sound that plays on for a minute then loses some of every second.
// Such a rate is played at 44,100, of which it is a whole part, so that nothing of it is lost in
// the mixer's conversion; any other rate stays as it is.
constexpr int kWholePeriodRate = 44'100;

constexpr int DeviceRate(int rate) {
    const bool wholePart = rate > 0 && kWholePeriodRate % rate == 0;
    const bool wholeFramesPer10Ms = rate % 100 == 0;
    return wholePart && !wholeFramesPer10Ms ? kWholePeriodRate : rate;
}

constexpr WAVEFORMATEX ToWaveFormat(const PcmFormat& format) {
    return {.wFormatTag = WAVE_FORMAT_PCM,
            .nChannels = static_cast<WORD>(format.channels),
            .nSamplesPerSec = static_cast<DWORD>(format.rate),
            .nAvgBytesPerSec = static_cast<DWORD>(format.rate * format.FrameBytes()),
            .nBlockAlign = static_cast<WORD>(format.FrameBytes()),
            .wBitsPerSample = static_cast<WORD>(format.bits),
            .cbSize = 0};
}
