// The sound manager's life, its channels and its plays. The cache, the loop, the output and the
// music have files of their own.
#include "toolkit/sound/sound_manager.h"

#include <system_error>
#include <tuple>
#include <utility>

#include "toolkit/core/ticks.h"
#include "toolkit/gdi/wait.h"
#include "toolkit/sound/sample_pool.h"
#include "toolkit/sound/serve_audio.h"
#include "toolkit/sound/sound.h"

namespace {

constexpr int kSilenceRounds = 1000;
constexpr int kSilenceRoundMs = 20;

}  // namespace

void CMoxSoundManager::SoundChannel::Free() {
    reserved = false;
    sound = nullptr;
    stream.reset();
}

CMoxSoundManager::CMoxSoundManager(int bitsPerSample, int sampleRate, int channelsPerFrame)
    : m_format{bitsPerSample, sampleRate, channelsPerFrame} {
    m_libraryStarted = false;
}

CMoxSoundManager::~CMoxSoundManager() {
    // The library may not shut down while the probe still asks the system.
    if (m_probing.valid())
        m_probing.wait();
    CMoxSoundManager::StopAndWait(kAllChannels);
    CMoxSoundManager::CloseAll();
    CMoxSoundManager::StopAllClearCache();
    m_notifyWindow.reset();
    m_libraryStarted = false;
    AIL_shutdown();
}

Status CMoxSoundManager::Init(int first, int, ResourceContext* context) {
    m_context = context;
    InitChannels(first);
    m_probePending = true;
    m_enableRequest = true;
    StartAudioLibrary();
    return StatusOk;
}

// Where no thread can be had, Probe asks when the answer is first needed.
void CMoxSoundManager::ProbeInBackground() {
    if (!m_probePending || m_probing.valid())
        return;
    try {
        m_probing = std::async(std::launch::async, ProbeQuestion());
    } catch (const std::system_error&) {
        m_probing = {};
    }
}

// What Init does once the device is known. The window belongs to this thread, which serves it.
void CMoxSoundManager::AwaitProbe() {
    if (!std::exchange(m_probePending, false))
        return;
    if (m_probing.valid()) {
        m_digitalPresent = m_probing.get();
        m_probed = true;
    } else {
        m_digitalPresent = Probe();
    }
    m_enabled = m_enableRequest && m_digitalPresent;
    if (m_digitalPresent) {
        std::ignore = ResetActive();
        m_notifyWindow = CreateNotifyWindow();
    }
}

bool CMoxSoundManager::DigitalPresent() {
    AwaitProbe();
    return m_digitalPresent;
}

CMoxSoundManager::PreviousFlag::operator bool() const {
    return m_flag && (!m_manager || m_manager->DigitalPresent());
}

CMoxSoundManager::PreviousFlag CMoxSoundManager::SetEnabled(bool enabled) {
    if (m_probePending)
        return {std::exchange(m_enableRequest, enabled), *this};
    return std::exchange(m_enabled, enabled && m_digitalPresent);
}

bool CMoxSoundManager::IsEnabled() {
    AwaitProbe();
    return m_enabled;
}

bool CMoxSoundManager::Play(int id, int moduleId, int channel, bool loud) {
    AwaitProbe();
    if (m_blocked || !m_enabled)
        return false;
    EnterDeferredClose();
    const auto index = TakeChannel(channel);
    if (!index)
        return false;

    CMoxSound* const sound = LoadForPlay(id, moduleId);
    if (sound && StartOnChannel(*sound, *index, loud))
        return true;
    ReleaseChannel(*index);
    return false;
}

bool CMoxSoundManager::PlayData(HGLOBAL image) {
    AwaitProbe();
    if (m_blocked || !m_enabled)
        return false;
    EnterDeferredClose();
    auto made = MakeSound();
    const auto index = made ? TakeChannel(kAnyChannel) : std::nullopt;
    if (!index)
        return false;

    std::ignore = made->SetData(image);
    CMoxSound& sound = AddToCache(std::move(made));
    if (StartOnChannel(sound, *index, false))
        return true;
    ReleaseChannel(*index);
    Evict(sound);
    return false;
}

bool CMoxSoundManager::StreamFile(const char* path, int channel, int) {
    AwaitProbe();
    if (m_blocked || !m_enabled || !AcquireOutput())
        return false;
    EnterDeferredClose();
    auto stream = MakeSound();
    const auto index = stream ? TakeChannel(channel) : std::nullopt;
    if (!index)
        return false;

    SoundChannel& taken = m_channels[*index];
    if (!stream->StartStream(path, taken.id, m_driver)) {
        taken.Free();
        return false;
    }
    taken.sound = stream.get();
    taken.stream = std::move(stream);
    ++m_activeCount;
    return true;
}

bool CMoxSoundManager::StartOnChannel(CMoxSound& sound, int channel, bool loud) {
    if (m_blocked || !IsChannel(channel) || !AcquireOutput())
        return false;

    Vacate(channel);
    SoundChannel& taken = m_channels[channel];
    taken.sound = &sound;
    taken.reserved = true;
    if (!sound.PlayOnVoice(taken.id, m_driver, loud)) {
        taken.Free();
        return false;
    }
    ++m_activeCount;
    return true;
}

void CMoxSoundManager::StopChannel(int channel) {
    if (m_allPaused)
        ResumeAll(true);
    if (m_loop)
        m_loop->referenceTicks = Ticks();

    if (channel != kAllChannels) {
        if (IsChannel(channel) && m_channels[channel].sound)
            m_channels[channel].sound->Stop();
        return;
    }
    LeaveDeferredClose();
    ForEachSound(&CMoxSound::Stop);
    Reap();
}

void CMoxSoundManager::StopAndWait(int channel) {
    StopChannel(channel);
    if (channel == kAllChannels)
        WaitForSilence();
}

void CMoxSoundManager::WaitForSilence() {
    for (int round = 0; round < kSilenceRounds && !Reap(); ++round) {
        // No messages are dispatched meanwhile, so the streams' timers do not run.
        ForEachSound(&CMoxSound::StreamTick);
        ServeAudio();
        WaitMilliseconds(kSilenceRoundMs);
    }
}

bool CMoxSoundManager::PauseAll(bool alsoMidi) {
    ForEachSound(&CMoxSound::Pause);
    if (alsoMidi && !m_midiPaused)
        ToggleMidiPause();
    m_allPaused = true;
    return true;
}

void CMoxSoundManager::ResumeAll(bool alsoMidi) {
    if (!m_allPaused)
        return;
    ForEachSound(&CMoxSound::Resume);
    if (alsoMidi && m_midiPaused)
        ToggleMidiPause();
    m_allPaused = false;
}

void CMoxSoundManager::InitChannels(int) {
    for (int index = 0; index < kSoundChannelCount; ++index) {
        Vacate(index);
        m_channels[index].id = index;
    }
    m_channelCount = kSoundChannelCount;
}

void CMoxSoundManager::ClearChannels() {
    StopAndWait(kAllChannels);
    for (SoundChannel& channel : m_channels)
        channel.id = -1;
    m_channelCount = 0;
}

int CMoxSoundManager::ReserveChannel(int& index) {
    auto found = FindFreeChannel();
    if (!found) {
        Reap();
        found = FindFreeChannel();
    }
    if (!found)
        return -1;
    index = *found;
    m_channels[index].reserved = true;
    return m_channels[index].id;
}

void CMoxSoundManager::ReleaseChannel(int index) {
    if (IsChannel(index) && !m_channels[index].sound)
        m_channels[index].reserved = false;
}

bool CMoxSoundManager::Reap(int) {
    bool silent = true;
    for (SoundChannel& channel : m_channels) {
        if (!channel.sound)
            continue;
        if (channel.sound->IsDone()) {
            channel.Free();
            --m_activeCount;
        } else {
            silent = false;
        }
    }
    return silent;
}

bool CMoxSoundManager::ChannelBusy(int index) {
    if (!IsChannel(index))
        return true;
    Reap();
    return m_channels[index].reserved;
}

Status CMoxSoundManager::ResetActive() {
    m_activeCount = 0;
    return StatusOk;
}

std::optional<int> CMoxSoundManager::FindFreeChannel() const {
    for (int index = 0; index < m_channelCount; ++index) {
        if (!m_channels[index].reserved && !(m_loop && m_loop->channel == index))
            return index;
    }
    return std::nullopt;
}

// Reserves the channel that a play asks for, and returns its index.
std::optional<int> CMoxSoundManager::TakeChannel(int channel) {
    if (channel == kAnyChannel)
        return ReserveChannel(channel) < 0 ? std::nullopt : std::optional{channel};
    if (!IsChannel(channel))
        return std::nullopt;
    if (m_channels[channel].reserved)
        Reap();
    if (std::exchange(m_channels[channel].reserved, true))
        return std::nullopt;
    return channel;
}

// Frees a channel at once. Its sound lets go of the channel's sample handle, and plays on
// elsewhere.
void CMoxSoundManager::Vacate(int index) {
    SoundChannel& channel = m_channels[index];
    if (channel.sound) {
        channel.sound->RemoveVoice(PoolSample(m_driver, channel.id), true);
        --m_activeCount;
    }
    channel.Free();
}

void CMoxSoundManager::ForEachSound(void (CMoxSound::*operation)()) {
    for (const SoundChannel& channel : m_channels) {
        if (channel.sound)
            (channel.sound->*operation)();
    }
}
