#include "platform/audio/wave_output.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace {

constexpr int kBlockMs = 10;

// A device that starts is given these before it plays.
constexpr std::size_t kStartBlocks = 4;

static_assert(QueueDepth::kMostBlocks <= WaveDevice::kBlockCount);

// A device reports a block as played somewhat early, and may drop what it still holds when its
// queue ends. So this many blocks of silence follow the last sound.
constexpr int kTailBlocks = 12;

// A device that plays no block for so long has gone, as one that would not open is taken for gone
// for as long. One that wakes from standby may take a second.
constexpr DWORD kStallMs = kRefusedMs;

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
    if (m_lane == 0 && !opened.get()) {
        m_thread.join();
        return false;
    }
    return true;
}

void WaveOutput::BeginClosing() {
    m_closing = true;
    {
        const std::scoped_lock lock{m_mutex};
        Resume();
    }
    Wake();
}

void WaveOutput::FallBackOn(const WaveOutput& first) {
    HANDLE woken = nullptr;
    if (DuplicateHandle(GetCurrentProcess(), first.m_woken.get(), GetCurrentProcess(), &woken, 0,
                        FALSE, DUPLICATE_SAME_ACCESS))
        m_firstWoken.reset(woken);
    m_firstPaused = first.m_paused;
}

LaneView WaveOutput::View() const {
    return {.queued = Queued(), .paused = *m_paused, .refusedMs = m_refusedMs};
}

// The device marks every block as played. They are taken back here, and the mixer forgets them as
// unheard; the thread, once woken, lets the device rest.
void WaveOutput::Silence() {
    m_tailLeft = 0;
    *m_paused = false;
    if (!m_device)
        return;
    m_device->Reset();
    while (m_device->TakeBackBlock()) {
    }
    m_dropped = m_device->Queued();
    m_mixer.Forget(m_lane);
    // The thread waits for either: for a played block, or, while paused, to be woken.
    SetEvent(m_played.get());
    Wake();
}

// The thread, which may be waiting for a block, waits for Resume instead.
void WaveOutput::Pause() {
    if (*m_paused || Queued() == 0)
        return;
    m_device->Pause();
    *m_paused = true;
    SetEvent(m_played.get());
}

void WaveOutput::Resume() {
    if (!std::exchange(*m_paused, false))
        return;
    if (m_device)
        m_device->Resume();
    Wake();
}

// Every device is opened here, on the thread that supplies it, which runs ahead of the others where
// mixing is urgent. Under Wine the threads that serve the devices live while any is open, and while
// a first device that the library's caller had opened stayed open beside a second, clicks on a busy
// machine lost tens of milliseconds.
void WaveOutput::Run(std::promise<bool> opening) {
    if (m_settings.urgent)
        SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_TIME_CRITICAL);
    if (m_lane == 0) {
        Lock lock{m_mutex};
        const bool opened = OpenDevice(lock);
        opening.set_value(opened);
        if (!opened)
            return;
    } else {
        opening.set_value(true);
    }
    // Samples may have waited for the device already.
    for (Await await = Serve(false); await != Await::End;) {
        bool stalled = false;
        if (await == Await::Sound)
            WaitForSingleObject(m_woken.get(), INFINITE);
        else
            stalled = WaitForSingleObject(m_played.get(), kStallMs) != WAIT_OBJECT_0;
        await = Serve(stalled);
    }
}

// One pass, with the mutex held but while the device opens or closes. Taking back the played
// blocks and queueing the next are one step, so wherever the thread waited for the mutex, the
// block that it queues next learns whether the device ran dry meanwhile.
WaveOutput::Await WaveOutput::Serve(bool stalled) {
    Lock lock{m_mutex};
    if (stalled)
        GiveUpDevice(lock);
    Collect();
    if (Rests())
        Rest(lock);
    if (!m_device && NeedsBlock() && !OpenDevice(lock) && !HandOver())
        GiveUpDevice(lock);
    if (!Supply())
        GiveUpDevice(lock);
    // The sound that the device opened for may have ended meanwhile.
    if (Rests())
        Rest(lock);
    if (m_closing && Queued() == 0)
        return Await::End;
    return Queued() == 0 || *m_paused ? Await::Sound : Await::Block;
}

bool WaveOutput::OpenDevice(Lock& lock) {
    const PcmFormat& format = m_mixer.Output();
    const std::size_t frames = std::min<std::size_t>(
        format.rate * kBlockMs / 1000, m_settings.maxBlockBytes / format.FrameBytes());
    lock.unlock();
    auto device = WaveDevice::Open(m_settings.device, format, std::max<std::size_t>(frames, 1),
                                   m_played.get());
    lock.lock();
    m_device = std::move(device);
    m_used = false;
    m_dropped = 0;
    if (!m_device)
        m_refusedMs = GetTickCount64();
    return m_device != nullptr;
}

void WaveOutput::CloseDevice(Lock& lock) {
    std::unique_ptr<WaveDevice> device = std::move(m_device);
    *m_paused = false;
    lock.unlock();
    device.reset();
    lock.lock();
}

void WaveOutput::Collect() {
    if (!m_device)
        return;
    std::size_t played = 0;
    while (m_device->TakeBackBlock()) {
        if (m_dropped > 0) {
            --m_dropped;
            continue;
        }
        m_mixer.OnBlockHeard(m_lane);
        ++played;
    }
    // With a single block left while more are due, the device would have run dry had this thread
    // come a block later. With none, it has: the next block counts that.
    if (played > 0 && m_tailLeft > 0 && Queued() == 1)
        m_depth.OnNearMiss();
    else if (played > 0 && Queued() > 1)
        m_depth.OnCalm();
}

// A device that has played all that it was given rests, and so does one that opened for a sound
// that ended before it was queued, but for the first lane's, which is kept open for the next sound.
bool WaveOutput::Rests() const {
    return m_device && Queued() == 0 && m_tailLeft == 0 && !*m_paused && !m_closing &&
           (m_used || (m_lane != 0 && !NeedsBlock()));
}

// Some systems, Wine among them, run a timer from a device's first block until it is closed, and
// lag further behind once its queue has ended. A device that is opened afresh does neither, and is
// ready at once. Should it not open now, the next sound tries again. Only the first lane's device
// opens again at once: under Wine, while another device stayed open beside it, clicks on a busy
// machine lost tens of milliseconds. The others open for the next sound that comes to them.
void WaveOutput::Rest(Lock& lock) {
    CloseDevice(lock);
    if (m_lane == 0)
        OpenDevice(lock);
}

// False when the device fails.
bool WaveOutput::Supply() {
    if (!m_device || *m_paused)
        return true;
    if (Queued() > 0)
        return FillQueue(m_depth.Running());
    if (!NeedsBlock())
        return true;
    m_used = true;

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
// played have been taken back yet.
bool WaveOutput::QueueBlock() {
    const bool due = m_tailLeft > 0;
    MixInto(m_device->NextBlock());
    if (due && m_device->Idle())
        m_depth.OnUnderrun();
    return m_device->QueueNextBlock();
}

bool WaveOutput::NeedsBlock() const {
    return !*m_paused && (m_tailLeft > 0 || (m_mixer.AnyPlaying(m_lane) && !m_closing));
}

void WaveOutput::MixInto(std::span<std::uint8_t> block) {
    m_tailLeft =
        m_mixer.AnyPlaying(m_lane) && !m_closing ? kTailBlocks : std::max(m_tailLeft - 1, 0);
    m_mixer.Mix(m_lane, block);
}

// A lane whose device is closed has nothing that is still to be heard, so its sounds may move to
// the first lane as they are. False where there is none to take them, or where the first is paused
// and would not play them until a sound of its own went on.
bool WaveOutput::HandOver() {
    if (!m_firstWoken || !m_firstPaused || *m_firstPaused)
        return false;
    m_mixer.Move(m_lane, 0);
    SetEvent(m_firstWoken.get());
    return true;
}

// Nobody shall wait for sounds that will never be played. The next sound opens the device anew.
void WaveOutput::GiveUpDevice(Lock& lock) {
    m_tailLeft = 0;
    m_mixer.Abandon(m_lane);
    CloseDevice(lock);
}
