// The sound manager's digital output: opening it, handing it back to the system and closing it.
#include <utility>

#include "platform/audio/audio.h"
#include "platform/audio/wave_device.h"
#include "toolkit/gdi/wait.h"
#include "toolkit/sound/sample_pool.h"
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
    m_probed = true;
    return ProbeQuestion()();
}

CMoxSoundManager::DeviceQuestion CMoxSoundManager::ProbeQuestion() const {
    return [] { return WaveDevice::Supports(WAVE_MAPPER, kProbeFormat); };
}

Status CMoxSoundManager::SetFormat(int bitsPerSample, int sampleRate, int channelsPerFrame) {
    StopAndWait(kAllChannels);
    CloseAll();
    m_format = {bitsPerSample, sampleRate, channelsPerFrame};
    return ResetActive();
}

void CMoxSoundManager::CloseAll() {
    LeaveDeferredClose();
    CloseDigitalOutput();
    CloseMidi();
}

bool CMoxSoundManager::EnterDeferredClose() {
    return !std::exchange(m_deferredClose, true);
}

bool CMoxSoundManager::LeaveDeferredClose() {
    return std::exchange(m_deferredClose, false);
}

void CMoxSoundManager::StartAudioLibrary() {
    if (!std::exchange(m_libraryStarted, true))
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
        if (m_channels[index].sound)
            Vacate(index);
    }
    DeleteSamplePool(m_driver);
}

AudioDriver* CMoxSoundManager::OpenDigitalOutput() {
    if (m_driver)
        return m_driver;
    if (!m_libraryStarted)
        StartAudioLibrary();
    m_driver = AIL_waveOutOpen(WAVE_MAPPER, m_format);
    if (m_driver)
        AllocSamplePool(m_driver);
    return m_driver;
}

bool CMoxSoundManager::CloseDigitalOutput() {
    if (!m_driver)
        return false;
    WaitMilliseconds(kCloseDelayMs);
    ReleaseSamplePool();
    AIL_waveOutClose(std::exchange(m_driver, nullptr));
    m_handleReleased = false;
    return true;
}

bool CMoxSoundManager::ReleaseDigitalHandle() {
    if (!m_driver)
        return false;
    if (m_handleReleased)
        return true;

    const bool wasBlocked = std::exchange(m_blocked, true);
    LeaveDeferredClose();
    StopAndWait(kAllChannels);
    WaitForSilence();
    AIL_digital_handle_release(m_driver);
    m_blocked = wasBlocked;
    m_handleReleased = true;
    return true;
}

bool CMoxSoundManager::ReacquireDigitalHandle() {
    if (!m_handleReleased || !AIL_digital_handle_reacquire(m_driver))
        return false;
    m_handleReleased = false;
    return true;
}

bool CMoxSoundManager::AcquireOutput() {
    return m_handleReleased ? ReacquireDigitalHandle() : OpenDigitalOutput() != nullptr;
}
