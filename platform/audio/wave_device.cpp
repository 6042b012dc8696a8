#include "platform/audio/wave_device.h"

#include "platform/audio/wave_format.h"
#include "platform/audio/wave_service.h"

bool WaveDevice::Supports(UINT id, const PcmFormat& format) {
    const WAVEFORMATEX waveFormat = ToWaveFormat(format);
    const WaveServiceCall call;
    return waveOutOpen(nullptr, id, &waveFormat, 0, 0, WAVE_FORMAT_QUERY) == MMSYSERR_NOERROR;
}

std::unique_ptr<WaveDevice> WaveDevice::Open(UINT id, const PcmFormat& format,
                                             std::size_t blockFrames, HANDLE event) {
    auto device = std::make_unique<WaveDevice>();
    const WAVEFORMATEX waveFormat = ToWaveFormat(format);
    HWAVEOUT handle = nullptr;
    {
        const WaveServiceCall call;
        if (waveOutOpen(&handle, id, &waveFormat, reinterpret_cast<DWORD_PTR>(event), 0,
                        CALLBACK_EVENT) != MMSYSERR_NOERROR)
            return nullptr;
    }
    device->m_handle.reset(handle);

    for (auto& [header, bytes] : device->m_blocks) {
        bytes.resize(blockFrames * format.FrameBytes());
        header.lpData = reinterpret_cast<char*>(bytes.data());
        header.dwBufferLength = static_cast<DWORD>(bytes.size());
        if (waveOutPrepareHeader(handle, &header, sizeof header) != MMSYSERR_NOERROR)
            return nullptr;
    }
    return device;
}

WaveDevice::~WaveDevice() {
    if (!m_handle)
        return;
    waveOutReset(m_handle.get());
    for (Block& block : m_blocks)
        waveOutUnprepareHeader(m_handle.get(), &block.header, sizeof block.header);
}

void WaveDevice::Reset() {
    waveOutReset(m_handle.get());
    waveOutRestart(m_handle.get());
}

bool WaveDevice::QueueNextBlock() {
    if (waveOutWrite(m_handle.get(), &FreeBlock().header, sizeof(WAVEHDR)) != MMSYSERR_NOERROR)
        return false;
    ++m_queued;
    return true;
}

// Blocks are played in their order, so the newest is the last to be done.
bool WaveDevice::Idle() const {
    return m_queued == 0 ||
           (m_blocks[(m_oldest + m_queued - 1) % kBlockCount].header.dwFlags & WHDR_DONE);
}

bool WaveDevice::TakeBackBlock() {
    if (m_queued == 0 || !(m_blocks[m_oldest].header.dwFlags & WHDR_DONE))
        return false;
    m_oldest = (m_oldest + 1) % kBlockCount;
    --m_queued;
    return true;
}
