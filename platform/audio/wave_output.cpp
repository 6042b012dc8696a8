#include "platform/audio/wave_output.h"

#include <algorithm>
#include <system_error>

namespace {

constexpr int kBlockMs = 10;

// A device reports a block as played somewhat early, and may drop what it still holds when its
// queue ends. So this many blocks of silence follow the last sound.
constexpr int kTailBlocks = 8;

// With no block played and no sound started for this long, the device is at rest or has stalled.
constexpr DWORD kQuietMs = 500;

}  // namespace

WaveOutput::~WaveOutput() {
    if (!thread_.joinable())
        return;
    closing_ = true;
    Wake();
    thread_.join();
}

bool WaveOutput::Start() {
    if (!event_ || !OpenDevice())
        return false;
    try {
        thread_ = std::thread{&WaveOutput::Run, this};
    } catch (const std::system_error&) {
        return false;
    }
    Wake();
    return true;
}

bool WaveOutput::OpenDevice() {
    const PcmFormat& format = mixer_.Output();
    const std::size_t frames = std::min<std::size_t>(format.rate * kBlockMs / 1000,
                                                     settings_.maxBlockBytes / format.FrameBytes());
    device_ =
        WaveDevice::Open(settings_.device, format, std::max<std::size_t>(frames, 1), event_.get());
    return device_ != nullptr;
}

void WaveOutput::Run() {
    if (settings_.urgent)
        SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_TIME_CRITICAL);
    do {
        const bool quiet =
            WaitForSingleObject(event_.get(), deviceUsed_ ? kQuietMs : INFINITE) == WAIT_TIMEOUT;
        CollectPlayed();
        if (!Supply() || (quiet && closing_))
            GiveUpDevice();
        else if (quiet && Queued() == 0)
            Rest();
    } while (!closing_ || Queued() > 0);
}

void WaveOutput::CollectPlayed() {
    const std::scoped_lock lock{mutex_};
    while (device_ && device_->TakeBackBlock())
        mixer_.OnBlockHeard();
}

// False when the device fails.
bool WaveOutput::Supply() {
    if (Queued() > 0)
        return FillQueue();
    if (!NeedsBlock())
        return true;
    if (!device_ && !OpenDevice())
        return false;

    const bool ranDry = tailLeft_ > 0;
    queueLength_ = ranDry ? std::min(2 * queueLength_, WaveDevice::kBlockCount) : kShortQueue;
    deviceUsed_ = true;

    // A device that set off with the first block alone would stumble before the second.
    device_->Pause();
    const bool filled = FillQueue();
    device_->Resume();
    return filled;
}

bool WaveOutput::FillQueue() {
    while (Queued() < queueLength_ && NeedsBlock()) {
        MixInto(device_->NextBlock());
        if (!device_->QueueNextBlock())
            return false;
    }
    return true;
}

bool WaveOutput::NeedsBlock() {
    const std::scoped_lock lock{mutex_};
    return tailLeft_ > 0 || (mixer_.AnyPlaying() && !closing_);
}

void WaveOutput::MixInto(std::span<std::uint8_t> block) {
    const std::scoped_lock lock{mutex_};
    tailLeft_ = mixer_.AnyPlaying() && !closing_ ? kTailBlocks : tailLeft_ - 1;
    mixer_.Mix(block);
}

// Some systems, Wine among them, run a timer from a device's first block until it is closed. A
// device that is opened afresh costs nothing, and is ready at once. Should it not open now, the
// next sound tries again.
void WaveOutput::Rest() {
    device_.reset();
    deviceUsed_ = false;
    OpenDevice();
}

// Nobody shall wait for sounds that will never be played.
void WaveOutput::GiveUpDevice() {
    device_.reset();
    deviceUsed_ = false;
    tailLeft_ = 0;
    const std::scoped_lock lock{mutex_};
    mixer_.Abandon();
}
