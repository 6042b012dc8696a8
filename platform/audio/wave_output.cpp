#include "platform/audio/wave_output.h"

#include <algorithm>
#include <system_error>

namespace {

constexpr int kBlockMs = 10;

// A device that starts is given these before it plays.
constexpr std::size_t kStartBlocks = 4;

static_assert(QueueDepth::kMostBlocks <= WaveDevice::kBlockCount);

// A device reports a block as played somewhat early, and may drop what it still holds when its
// queue ends. So this many blocks of silence follow the last sound.
constexpr int kTailBlocks = 12;

// A device that plays no block for this long has gone. One that wakes from standby may take a
// second.
constexpr DWORD kStallMs = 2000;

}  // namespace

WaveOutput::~WaveOutput() {
    if (!m_thread.joinable())
        return;
    BeginClosing();
    m_thread.join();
}

bool WaveOutput::Start() {
    if (!m_woken || !m_played)
        return false;
    std::promise<bool> opening;
    std::future<bool> opened = opening.get_future();
    try {
        m_thread = std::thread{&WaveOutput::Run, this, std::move(opening)};
    } catch (const std::system_error&) {
        return false;
    }
    if (!opened.get()) {
        m_thread.join();
        return false;
    }
    Wake();
    return true;
}

bool WaveOutput::OpenDevice() {
    const PcmFormat& format = m_mixer.Output();
    const std::size_t frames = std::min<std::size_t>(
        format.rate * kBlockMs / 1000, m_settings.maxBlockBytes / format.FrameBytes());
    m_device = WaveDevice::Open(m_settings.device, format, std::max<std::size_t>(frames, 1),
                                m_played.get());
    ShowBacklog();
    return m_device != nullptr;
}

void WaveOutput::FallBackOn(const WaveOutput& first) {
    HANDLE woken = nullptr;
    if (DuplicateHandle(GetCurrentProcess(), first.m_woken.get(), GetCurrentProcess(), &woken, 0,
                        FALSE, DUPLICATE_SAME_ACCESS))
        m_firstWoken.reset(woken);
}

// Every device is opened here, on the thread that supplies it, which runs ahead of the others where
// mixing is urgent. Under Wine the threads that serve the devices live while any is open, and while
// a first device that the library's caller had opened stayed open beside a second, clicks on a busy
// machine lost tens of milliseconds.
void WaveOutput::Run(std::promise<bool> opening) {
    if (m_settings.urgent)
        SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_TIME_CRITICAL);
    const bool opened = OpenDevice();
    opening.set_value(opened);
    if (!opened)
        return;
    do {
        if (Queued() == 0)
            WaitForSingleObject(m_woken.get(), INFINITE);
        else if (WaitForSingleObject(m_played.get(), kStallMs) == WAIT_OBJECT_0)
            CollectPlayed();
        else
            GiveUpDevice();

        if (!Supply())
            GiveUpDevice();
    } while (!m_closing || Queued() > 0);
}

void WaveOutput::CollectPlayed() {
    std::size_t played = 0;
    for (; m_device->TakeBackBlock(); ++played) {
        const std::scoped_lock lock{m_mutex};
        m_mixer.OnBlockHeard(m_lane);
    }
    ShowBacklog();
    // With a single block left while more are due, the device would have run dry had this thread
    // come a block later. With none, it has: the next block counts that.
    if (played > 0 && m_tailLeft > 0 && Queued() == 1)
        m_depth.OnNearMiss();
    else if (played > 0 && Queued() > 1)
        m_depth.OnCalm();
    if (Queued() == 0 && m_tailLeft == 0 && !m_closing)
        Rest();
}

// False when the device fails.
bool WaveOutput::Supply() {
    if (Queued() > 0)
        return FillQueue(m_depth.Running());
    if (!NeedsBlock())
        return true;
    if (!m_device && !OpenDevice())
        return HandOver();
    m_startedMs = GetTickCount64();

    // A device that set off with the first block alone would stumble before the second. The rest of
    // the first queue follows while those play, and keeps the sound no later.
    m_device->Pause();
    const bool started = FillQueue(kStartBlocks);
    m_device->Resume();
    return started && FillQueue(m_depth.First());
}

bool WaveOutput::FillQueue(std::size_t blocks) {
    while (Queued() < blocks && NeedsBlock()) {
        if (!QueueBlock())
            return false;
    }
    return true;
}

// Blocks are due from the first of a sound to the last of its tail. One that is queued only after
// the device has played all that it was given comes too late, whether or not the blocks that it
// played have been taken back yet. The device is asked only once the block is mixed, so that it
// may also have run dry while this thread waited for the mixer.
bool WaveOutput::QueueBlock() {
    const bool due = m_tailLeft > 0;
    MixInto(m_device->NextBlock());
    if (due && m_device->Idle())
        m_depth.OnUnderrun();
    const bool queued = m_device->QueueNextBlock();
    ShowBacklog();
    return queued;
}

bool WaveOutput::NeedsBlock() {
    const std::scoped_lock lock{m_mutex};
    return m_tailLeft > 0 || (m_mixer.AnyPlaying(m_lane) && !m_closing);
}

void WaveOutput::MixInto(std::span<std::uint8_t> block) {
    const std::scoped_lock lock{m_mutex};
    m_tailLeft =
        m_mixer.AnyPlaying(m_lane) && !m_closing ? kTailBlocks : std::max(m_tailLeft - 1, 0);
    m_mixer.Mix(m_lane, block);
}

// Some systems, Wine among them, run a timer from a device's first block until it is closed, and
// lag further behind once its queue has ended. A device that is opened afresh does neither, and is
// ready at once. Should it not open now, the next sound tries again. Only the first lane's device
// opens again at once: under Wine, while another device stayed open beside it, clicks on a busy
// machine lost tens of milliseconds. The others open for the next sound that comes to them.
void WaveOutput::Rest() {
    m_device.reset();
    ShowBacklog();
    if (m_lane == 0)
        OpenDevice();
}

// A lane whose device is closed has nothing that is still to be heard, so its sounds may move to
// the first lane as they are. False where there is none to take them.
bool WaveOutput::HandOver() {
    if (!m_firstWoken)
        return false;
    m_refusedMs = std::max<ULONGLONG>(GetTickCount64(), 1);
    {
        const std::scoped_lock lock{m_mutex};
        m_mixer.Move(m_lane, 0);
    }
    SetEvent(m_firstWoken.get());
    return true;
}

// Nobody shall wait for sounds that will never be played. The next sound opens the device anew.
void WaveOutput::GiveUpDevice() {
    m_device.reset();
    ShowBacklog();
    m_tailLeft = 0;
    const std::scoped_lock lock{m_mutex};
    m_mixer.Abandon(m_lane);
}
