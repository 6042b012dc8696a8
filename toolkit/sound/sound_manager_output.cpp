// The sound manager's digital output: opening it, handing it back to the system and closing it.
#include <utility>

#include "platform/audio/audio.h"
#include "platform/audio/wave_format.h"
#include "toolkit/gdi/wait.h"
#include "toolkit/sound/sample_pool.h"
#include "toolkit/sound/sequencer.h"
#include "toolkit/sound/sound.h"
#include "toolkit/sound/sound_manager.h"

namespace {

// A device that cannot play this plays nothing.
constexpr PcmFormat kProbeFormat{.bits = 8, .rate = 11'025, .channels = 1};

constexpr int kOutputBlockBytes = 2048;

// Time for the last of a sound to leave the device before that is closed.
constexpr int kCloseDelayMs = 120;

void SetAudioPreferences() {
    AIL_set_preference(AudioPreference::SamplesPerDriver, kSamplePoolSize);
    AIL_set_preference(AudioPreference::UrgentMixing, 1);
    AIL_set_preference(AudioPreference::MaxBlockBytes, kOutputBlockBytes);
}

}  // namespace

bool CMoxSoundManager::Probe() {
    if (CurrentSequencer().HasOutputDevice())
        midiPresent_ = true;
    const WAVEFORMATEX format = ToWaveFormat(kProbeFormat);
    return waveOutOpen(nullptr, WAVE_MAPPER, &format, 0, 0, WAVE_FORMAT_QUERY) == MMSYSERR_NOERROR;
}

Status CMoxSoundManager::SetFormat(int bitsPerSample, int sampleRate, int channelsPerFrame) {
    StopAndWait(kAllChannels);
    CloseAll();
    format_ = {bitsPerSample, sampleRate, channelsPerFrame};
    return ResetActive();
}

void CMoxSoundManager::CloseAll() {
    LeaveDeferredClose();
    CloseDigitalOutput();
    CloseMidi();
}

bool CMoxSoundManager::EnterDeferredClose() {
    return !std::exchange(deferredClose_, true);
}

bool CMoxSoundManager::LeaveDeferredClose() {
    return std::exchange(deferredClose_, false);
}

void CMoxSoundManager::StartAudioLibrary() {
    if (!std::exchange(libraryStarted_, true))
        AIL_startup();
    SetAudioPreferences();
}

void CMoxSoundManager::AllocSamplePool(AudioDriver* driver) {
    if (driver)
        CreateSamplePool(driver);
}

// A sound holds a sample handle only while it is on that handle's channel.
void CMoxSoundManager::ReleaseSamplePool() {
    for (int index = 0; index < kSoundChannelCount; ++index) {
        if (channels_[index].sound)
            Vacate(index);
    }
    DeleteSamplePool(driver_);
}

AudioDriver* CMoxSoundManager::OpenDigitalOutput() {
    if (driver_)
        return driver_;
    if (!libraryStarted_)
        StartAudioLibrary();
    driver_ = AIL_waveOutOpen(WAVE_MAPPER, format_);
    if (driver_)
        AllocSamplePool(driver_);
    return driver_;
}

bool CMoxSoundManager::CloseDigitalOutput() {
    if (!driver_)
        return false;
    WaitMilliseconds(kCloseDelayMs);
    ReleaseSamplePool();
    AIL_waveOutClose(std::exchange(driver_, nullptr));
    handleReleased_ = false;
    return true;
}

bool CMoxSoundManager::ReleaseDigitalHandle() {
    if (!driver_)
        return false;
    if (handleReleased_)
        return true;

    const bool wasBlocked = std::exchange(blocked_, true);
    LeaveDeferredClose();
    StopAndWait(kAllChannels);
    WaitForSilence();
    AIL_digital_handle_release(driver_);
    blocked_ = wasBlocked;
    handleReleased_ = true;
    return true;
}

bool CMoxSoundManager::ReacquireDigitalHandle() {
    if (!handleReleased_ || !AIL_digital_handle_reacquire(driver_))
        return false;
    handleReleased_ = false;
    return true;
}

bool CMoxSoundManager::AcquireOutput() {
    return handleReleased_ ? ReacquireDigitalHandle() : OpenDigitalOutput() != nullptr;
}
