// Windows' description of a PCM format.
#pragma once

#include "platform/formats/wav.h"
#include "platform/win32/win32.h"

// The rate that a device is best opened at for sound of the given rate. Wine hands a device's sound
// on in periods of 10 ms, and a sound of 22,050 a second, which has no whole number of frames in
// one, that plays on for about a minute then loses some of every second, as though it were handed
// on at 22,000; at 44,100 it loses nothing. So a rate that is a whole part of 44,100 but has no
// whole number of frames in 10 ms, such as 22,050 or 11,025, is played at 44,100, into which the
// mixer converts it without loss; any other rate stays as it is.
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
