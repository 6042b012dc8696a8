// The sound manager's life, its channels and its plays. The cache, the loop, the output and the
// music have files of their own.
#include "toolkit/sound/sound_manager.h"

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
    : format_{bitsPerSample, sampleRate, channelsPerFrame} {
    libraryStarted_ = false;
}

CMoxSoundManager::~CMoxSoundManager() {
    CMoxSoundManager::StopAndWait(kAllChannels);
    CMoxSoundManager::CloseAll();
    CMoxSoundManager::StopAllClearCache();
    notifyWindow_.reset();
    libraryStarted_ = false;
    AIL_shutdown();
}

Status CMoxSoundManager::Init(int first, int, ResourceContext* context) {
    context_ = context;
    InitChannels(first);
    digitalPresent_ = enabled_ = Probe();
    if (digitalPresent_) {
        std::ignore = ResetActive();
        notifyWindow_ = CreateNotifyWindow();
    }
    StartAudioLibrary();
    return StatusOk;
}

bool CMoxSoundManager::SetEnabled(bool enabled) {
    return std::exchange(enabled_, enabled && digitalPresent_);
}

bool CMoxSoundManager::Play(int id, int moduleId, int channel, bool loud) {
    if (blocked_ || !enabled_)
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
    if (blocked_ || !enabled_)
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
    if (blocked_ || !enabled_ || !AcquireOutput())
        return false;
    EnterDeferredClose();
    auto stream = MakeSound();
    const auto index = stream ? TakeChannel(channel) : std::nullopt;
    if (!index)
        return false;

    SoundChannel& taken = channels_[*index];
    if (!stream->StartStream(path, taken.id, driver_)) {
        taken.Free();
        return false;
    }
    taken.sound = stream.get();
    taken.stream = std::move(stream);
    ++activeCount_;
    return true;
}

bool CMoxSoundManager::StartOnChannel(CMoxSound& sound, int channel, bool loud) {
    if (blocked_ || !IsChannel(channel) || !AcquireOutput())
        return false;

    Vacate(channel);
    SoundChannel& taken = channels_[channel];
    taken.sound = &sound;
    taken.reserved = true;
    if (!sound.PlayOnVoice(taken.id, driver_, loud)) {
        taken.Free();
        return false;
    }
    ++activeCount_;
    return true;
}

void CMoxSoundManager::StopChannel(int channel) {
    if (allPaused_)
        ResumeAll(true);
    if (loop_)
        loop_->referenceTicks = Ticks();

    if (channel != kAllChannels) {
        if (IsChannel(channel) && channels_[channel].sound)
            channels_[channel].sound->Stop();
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
    if (alsoMidi && !midiPaused_)
        ToggleMidiPause();
    allPaused_ = true;
    return true;
}

void CMoxSoundManager::ResumeAll(bool alsoMidi) {
    if (!allPaused_)
        return;
    ForEachSound(&CMoxSound::Resume);
    if (alsoMidi && midiPaused_)
        ToggleMidiPause();
    allPaused_ = false;
}

void CMoxSoundManager::InitChannels(int) {
    for (int index = 0; index < kSoundChannelCount; ++index) {
        Vacate(index);
        channels_[index].id = index;
    }
    channelCount_ = kSoundChannelCount;
}

void CMoxSoundManager::ClearChannels() {
    StopAndWait(kAllChannels);
    for (SoundChannel& channel : channels_)
        channel.id = -1;
    channelCount_ = 0;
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
    channels_[index].reserved = true;
    return channels_[index].id;
}

void CMoxSoundManager::ReleaseChannel(int index) {
    if (IsChannel(index) && !channels_[index].sound)
        channels_[index].reserved = false;
}

bool CMoxSoundManager::Reap(int) {
    bool silent = true;
    for (SoundChannel& channel : channels_) {
        if (!channel.sound)
            continue;
        if (channel.sound->IsDone()) {
            channel.Free();
            --activeCount_;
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
    return channels_[index].reserved;
}

Status CMoxSoundManager::ResetActive() {
    activeCount_ = 0;
    return StatusOk;
}

std::optional<int> CMoxSoundManager::FindFreeChannel() const {
    for (int index = 0; index < channelCount_; ++index) {
        if (!channels_[index].reserved && !(loop_ && loop_->channel == index))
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
    if (channels_[channel].reserved)
        Reap();
    if (std::exchange(channels_[channel].reserved, true))
        return std::nullopt;
    return channel;
}

// Frees a channel at once. Its sound lets go of the channel's sample handle, and plays on
// elsewhere.
void CMoxSoundManager::Vacate(int index) {
    SoundChannel& channel = channels_[index];
    if (channel.sound) {
        channel.sound->RemoveVoice(PoolSample(driver_, channel.id), true);
        --activeCount_;
    }
    channel.Free();
}

void CMoxSoundManager::ForEachSound(void (CMoxSound::*operation)()) {
    for (const SoundChannel& channel : channels_) {
        if (channel.sound)
            (channel.sound->*operation)();
    }
}
