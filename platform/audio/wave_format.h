// Windows' description of a PCM format.
#pragma once

#include "platform/formats/wav.h"
#include "platform/win32/win32.h"

constexpr WAVEFORMATEX ToWaveFormat(const PcmFormat& format) {
    return {.wFormatTag = WAVE_FORMAT_PCM,
            .nChannels = static_cast<WORD>(format.channels),
            .nSamplesPerSec = static_cast<DWORD>(format.rate),
            .nAvgBytesPerSec = static_cast<DWORD>(format.rate * format.FrameBytes()),
            .nBlockAlign = static_cast<WORD>(format.FrameBytes()),
            .wBitsPerSample = static_cast<WORD>(format.bits),
            .cbSize = 0};
}
