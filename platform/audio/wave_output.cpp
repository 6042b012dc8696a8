#include "platform/audio/wave_output.h"

#include <algorithm>
#include <system_error>

namespace {

constexpr int kBlockMs = 10;

// A device reports a block as played somewhat early, and may drop what it still holds when its
// queue ends. So this many blocks of silence follow the last sound.
constexpr int kTailBlocks = 12;

// A device that plays no block for this long has gone. One that wakes from standby may take a
// second.
constexpr DWORD kStallMs = 2000;

}  // namespace

WaveOutput::~WaveOutput() {
    if (!thread_.joinable())
        return;
    closing_ = true;
    Wake();
    thread_.join();
}

bool WaveOutput::Start() {
    if (!woken_ || !played_ || !OpenDevice())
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
        WaveDevice::Open(settings_.device, format, std::max<std::size_t>(frames, 1), played_.get());
    return device_ != nullptr;
}

void WaveOutput::Run() {
    if (settings_.urgent)
        SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_TIME_CRITICAL);
    do {
        if (Queued() == 0)
            WaitForSingleObject(woken_.get(), INFINITE);
        else if (WaitForSingleObject(played_.get(), kStallMs) == WAIT_OBJECT_0)
            CollectPlayed();
        else
            GiveUpDevice();

        if (!Supply())
            GiveUpDevice();
    } while (!closing_ || Queued() > 0);
}

void WaveOutput::CollectPlayed() {
    while (device_->TakeBackBlock()) {
        const std::scoped_lock lock{mutex_};
        mixer_.OnBlockHeard();
    }
    if (Queued() == 0 && tailLeft_ == 0 && !closing_)
        Rest();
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
    tailLeft_ = mixer_.AnyPlaying() && !closing_ ? kTailBlocks : std::max(tailLeft_ - 1, 0);
    mixer_.Mix(block);
}

// Some systems, Wine among them, run a timer from a device's first block until it is closed, and
// lag further behind once its queue has ended. A device that is opened afresh does neither, and is
// ready at once. Should it not open now, the next sound tries again.
void WaveOutput::Rest() {
    device_.reset();
    OpenDevice();
}

// Nobody shall wait for sounds that will never be played. The next sound opens the device anew.
void WaveOutput::GiveUpDevice() {
    device_.reset();
    tailLeft_ = 0;
    const std::scoped_lock lock{mutex_};
    mixer_.Abandon();
}
