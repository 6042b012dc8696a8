#include "platform/audio/wave_device.h"

#include "platform/audio/wave_format.h"

std::unique_ptr<WaveDevice> WaveDevice::Open(UINT id, const PcmFormat& format,
                                             std::size_t blockFrames, HANDLE event) {
    auto device = std::make_unique<WaveDevice>();
    const WAVEFORMATEX waveFormat = ToWaveFormat(format);
    HWAVEOUT handle = nullptr;
    if (waveOutOpen(&handle, id, &waveFormat, reinterpret_cast<DWORD_PTR>(event), 0,
                    CALLBACK_EVENT) != MMSYSERR_NOERROR)
        return nullptr;
    device->handle_.reset(handle);

    for (auto& [header, bytes] : device->blocks_) {
        bytes.resize(blockFrames * format.FrameBytes());
        header.lpData = reinterpret_cast<char*>(bytes.data());
        header.dwBufferLength = static_cast<DWORD>(bytes.size());
        if (waveOutPrepareHeader(handle, &header, sizeof header) != MMSYSERR_NOERROR)
            return nullptr;
    }
    return device;
}

WaveDevice::~WaveDevice() {
    if (!handle_)
        return;
    waveOutReset(handle_.get());
    for (Block& block : blocks_)
        waveOutUnprepareHeader(handle_.get(), &block.header, sizeof block.header);
}

bool WaveDevice::QueueNextBlock() {
    if (waveOutWrite(handle_.get(), &FreeBlock().header, sizeof(WAVEHDR)) != MMSYSERR_NOERROR)
        return false;
    ++queued_;
    return true;
}

bool WaveDevice::TakeBackBlock() {
    if (queued_ == 0 || !(blocks_[oldest_].header.dwFlags & WHDR_DONE))
        return false;
    oldest_ = (oldest_ + 1) % kBlockCount;
    --queued_;
    return true;
}
