#include "bench/sound/players.h"

#include <stdexcept>

namespace {

// As the catalog opens its output.
constexpr PcmFormat kOutputFormat{.bits = 8, .rate = 22'050, .channels = 1};

}  // namespace

MixerPlayer::MixerPlayer(ByteView click) : m_clickImage(click) {
    AIL_startup();
    AIL_set_preference(AudioPreference::SamplesPerDriver, 32);
    AIL_set_preference(AudioPreference::UrgentMixing, 1);
    AIL_set_preference(AudioPreference::MaxBlockBytes, 2048);
    m_driver.reset(AIL_waveOutOpen(WAVE_MAPPER, kOutputFormat));
    m_click = m_driver ? AIL_allocate_sample_handle(m_driver.get()) : nullptr;
    m_beneath = m_driver ? AIL_allocate_sample_handle(m_driver.get()) : nullptr;
    if (!m_click || !m_beneath)
        throw std::runtime_error{"the mixer has no device"};
}

MixerPlayer::~MixerPlayer() {
    m_driver.reset();
    AIL_shutdown();
}

bool MixerPlayer::Done() const {
    return AIL_sample_status(m_click) == SampleStatus::Done &&
           AIL_sample_status(m_beneath) == SampleStatus::Done;
}

void MixerPlayer::EndAll() {
    AIL_end_sample(m_click);
    AIL_end_sample(m_beneath);
}

Moment MixerPlayer::EndClick() {
    const Moment call = std::chrono::steady_clock::now();
    AIL_end_sample(m_click);
    return call;
}

Moment MixerPlayer::ReplaceClick(ByteView image) {
    const Moment call = std::chrono::steady_clock::now();
    AIL_end_sample(m_click);
    Start(m_click, image, 1);
    return call;
}

Moment MixerPlayer::PauseClick() {
    const Moment call = std::chrono::steady_clock::now();
    AIL_stop_sample(m_click);
    return call;
}

Moment MixerPlayer::Start(AudioSample* sample, ByteView image, int loops) {
    AIL_init_sample(sample);
    if (!AIL_set_sample_file(sample, image))
        throw std::runtime_error{"the mixer refuses a sound"};
    AIL_set_sample_volume(sample, kMaxSampleVolume);
    AIL_set_sample_loop_count(sample, loops);
    const Moment call = std::chrono::steady_clock::now();
    AIL_start_sample(sample);
    return call;
}

SystemPlayer::~SystemPlayer() {
    SystemPlayer::EndAll();
}

void SystemPlayer::EndAll() {
    PlaySoundA(nullptr, nullptr, 0);
}

Moment SystemPlayer::End() {
    const Moment call = std::chrono::steady_clock::now();
    EndAll();
    return call;
}

Moment SystemPlayer::Start(ByteView image, DWORD flags) {
    const Moment call = std::chrono::steady_clock::now();
    if (!PlaySoundA(reinterpret_cast<LPCSTR>(image.data()), nullptr,
                    SND_MEMORY | SND_ASYNC | SND_NODEFAULT | flags))
        throw std::runtime_error{"PlaySound refuses a sound"};
    return call;
}
