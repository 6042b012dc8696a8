#include "platform/audio/wave_output.h"

#include <algorithm>
#include <system_error>

#include "platform/audio/wave_format.h"

namespace {

// A device that returns no block for this long is not waited for when closing.
constexpr DWORD kStalledDeviceMs = 1000;

}  // namespace

std::unique_ptr<WaveOutput> WaveOutput::Open(const Settings& settings, Mixer& mixer,
                                             std::mutex& mutex) {
    auto output = std::make_unique<WaveOutput>(mixer, mutex);
    if (!output->OpenDevice(settings))
        return nullptr;
    try {
        output->thread_ = std::thread{&WaveOutput::Run, output.get(), settings.urgent};
    } catch (const std::system_error&) {
        return nullptr;
    }
    return output;
}

WaveOutput::~WaveOutput() {
    if (!device_)
        return;
    closing_ = true;
    Wake();
    if (thread_.joinable())
        thread_.join();

    waveOutReset(device_.get());
    CollectPlayed();
    for (Block& block : blocks_)
        waveOutUnprepareHeader(device_.get(), &block.header, sizeof block.header);
}

bool WaveOutput::OpenDevice(const Settings& settings) {
    const PcmFormat& format = mixer_.Output();
    const WAVEFORMATEX waveFormat = ToWaveFormat(format);
    event_.reset(CreateEventA(nullptr, FALSE, TRUE, nullptr));
    HWAVEOUT device = nullptr;
    if (!event_ || waveOutOpen(&device, settings.device, &waveFormat,
                               reinterpret_cast<DWORD_PTR>(event_.get()), 0,
                               CALLBACK_EVENT) != MMSYSERR_NOERROR)
        return false;
    device_.reset(device);

    const std::size_t frames = std::min<std::size_t>(format.rate * kBlockMs / 1000,
                                                     settings.maxBlockBytes / format.FrameBytes());
    return std::ranges::all_of(blocks_, [&](Block& block) {
        block.bytes.resize(std::max<std::size_t>(frames, 1) * format.FrameBytes());
        block.header.lpData = reinterpret_cast<char*>(block.bytes.data());
        block.header.dwBufferLength = static_cast<DWORD>(block.bytes.size());
        return waveOutPrepareHeader(device, &block.header, sizeof block.header) == MMSYSERR_NOERROR;
    });
}

void WaveOutput::Run(bool urgent) {
    if (urgent)
        SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_TIME_CRITICAL);
    while (WaitForSingleObject(event_.get(), closing_ ? kStalledDeviceMs : INFINITE) ==
           WAIT_OBJECT_0) {
        CollectPlayed();
        Supply();
        if (closing_ && queued_ == 0)
            return;
    }
}

void WaveOutput::CollectPlayed() {
    const std::scoped_lock lock{mutex_};
    for (; queued_ > 0 && (blocks_[oldest_].header.dwFlags & WHDR_DONE); --queued_) {
        oldest_ = (oldest_ + 1) % blocks_.size();
        mixer_.OnBlockHeard();
    }
}

void WaveOutput::Supply() {
    if (queued_ == 0) {
        const bool ranDry = tailLeft_ > 0;
        queueLength_ = ranDry ? std::min(2 * queueLength_, kLongQueue) : kShortQueue;
    }
    for (; queued_ < queueLength_; ++queued_) {
        Block& block = blocks_[(oldest_ + queued_) % blocks_.size()];
        if (!MixNext(block))
            return;
        if (waveOutWrite(device_.get(), &block.header, sizeof block.header) != MMSYSERR_NOERROR) {
            // The device is gone. Nobody shall wait for sounds that it will never play.
            const std::scoped_lock lock{mutex_};
            mixer_.EndAll();
            mixer_.OnBlockHeard();
            tailLeft_ = 0;
            return;
        }
    }
}

// False when there is nothing more to play.
bool WaveOutput::MixNext(Block& block) {
    const std::scoped_lock lock{mutex_};
    if (mixer_.AnyPlaying() && !closing_)
        tailLeft_ = kTailBlocks;
    else if (tailLeft_ > 0)
        --tailLeft_;
    else
        return false;
    mixer_.Mix(block.bytes);
    return true;
}
