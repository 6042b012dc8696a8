#include "toolkit/sound/sound.h"

#include <algorithm>
#include <new>

#include "toolkit/core/memory.h"
#include "toolkit/core/res_file_selector.h"
#include "toolkit/core/resource.h"
#include "toolkit/core/ticks.h"
#include "toolkit/sound/sample_pool.h"
#include "toolkit/sound/serve_audio.h"
#include "toolkit/sound/volumes.h"

namespace {

// Counts each byte of the image as a frame, and adds 6 %.
std::uint32_t ExpectedLengthMs(std::size_t imageSize, int rate) {
    constexpr std::uint64_t kPaddedSecondMs = 1060;
    return std::min<std::uint64_t>(imageSize * kPaddedSecondMs / rate, INT32_MAX);
}

}  // namespace

std::unique_ptr<CMoxSound> MakeSound() {
    try {
        return std::make_unique<CMoxSound>();
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

CMoxSound::~CMoxSound() {
    CMoxSound::Stop();
}

Status CMoxSound::Init(int id, int moduleId, ResourceContext* context, bool loadNow,
                       bool sharedData) {
    m_id = static_cast<std::int16_t>(id);
    m_moduleId = moduleId;
    m_context = context;
    m_sharedData = sharedData;
    return loadNow && !LoadWav() ? StatusNoMemory : StatusOk;
}

void CMoxSound::GetId(int& id, int& moduleId) const {
    id = m_id;
    moduleId = m_moduleId;
}

Status CMoxSound::SetData(HGLOBAL handle) {
    m_dataHandle = handle;
    return StatusOk;
}

bool CMoxSound::LoadWav() {
    if (m_data)
        return true;
    if (m_dataHandle)
        return CopyImage(HandleLock{m_dataHandle}.Span());
    return m_id != 0 && LoadFromResource();
}

bool CMoxSound::PlayOnVoice(int channelId, AudioDriver* driver, bool loud) {
    AudioSample* const sample = PoolSample(driver, channelId);
    if (!sample)
        return false;
    IsDone();
    if (!LoadWav())
        return false;

    EndAndInitSample(sample);
    const bool accepted = AIL_set_sample_file(sample, {m_data.get(), m_dataSize});
    AIL_set_sample_volume(sample, loud ? kLoudVolume : kNormalVolume);
    AIL_set_sample_pan(sample, kPanCenter);
    AIL_set_sample_loop_count(sample, m_loop ? kLoopForever : 1);
    if (!accepted || !AddVoice(sample, true)) {
        AIL_init_sample(sample);
        return false;
    }
    NoteStart();
    return true;
}

void CMoxSound::Stop() {
    if (m_streaming) {
        StopStream();
        return;
    }
    for (Voice& voice : m_voices) {
        if (voice.sample)
            EndAndInitSample(voice.sample);
        voice = {};
    }
    if (!m_sharedData)
        m_data.reset();
}

void CMoxSound::Pause() {
    if (m_paused)
        return;
    IsDone();
    for (const Voice& voice : m_voices) {
        if (voice.sample)
            AIL_stop_sample(voice.sample);
    }
    m_paused = true;
}

void CMoxSound::Resume() {
    if (!m_paused)
        return;
    for (const Voice& voice : m_voices) {
        if (voice.sample)
            AIL_resume_sample(voice.sample);
    }
    m_paused = false;
}

bool CMoxSound::IsDone() {
    if (m_streaming)
        return !m_stream.file;

    ServeAudio();
    for (Voice& voice : m_voices) {
        if (voice.sample && AIL_sample_status(voice.sample) != SampleStatus::Playing &&
            TimeDifference(AIL_ms_count(), voice.endTime) >= 0) {
            EndAndInitSample(voice.sample);
            voice = {};
        }
    }
    return !HasVoices();
}

bool CMoxSound::AddVoice(AudioSample* sample, bool start) {
    const auto voice = std::ranges::find(m_voices, nullptr, &Voice::sample);
    if (voice == m_voices.end())
        return false;

    // A pause is over when the voices that it held are.
    m_paused = m_paused && HasVoices();
    *voice = {sample, AIL_ms_count()};
    if (start) {
        voice->endTime += ExpectedLengthMs(m_dataSize, AIL_sample_playback_rate(sample));
        AIL_start_sample(sample);
        ServeAudio();
    }
    return true;
}

bool CMoxSound::RemoveVoice(AudioSample* sample, bool end) {
    const auto voice = std::ranges::find(m_voices, sample, &Voice::sample);
    if (!sample || voice == m_voices.end())
        return false;
    *voice = {};
    if (end)
        EndAndInitSample(sample);
    return true;
}

bool CMoxSound::HasVoices() const {
    return std::ranges::any_of(m_voices,
                               [](const Voice& voice) { return voice.sample != nullptr; });
}

bool CMoxSound::LoadFromResource() {
    ServeAudio();
    CMoxResFileSelector selector{m_context};
    if (Failed(selector.Select(m_moduleId)))
        return false;

    ServeAudio();
    const auto image = ResourceBytes(kResSound, m_id);
    return image && CopyImage(*image);
}

bool CMoxSound::CopyImage(ByteView image) {
    m_data.reset(MEM_alloc_lock(image.size()));
    if (!m_data)
        return false;
    m_dataSize = image.size();
    std::ranges::copy(image, m_data.get());
    ServeAudio();
    return true;
}

void CMoxSound::NoteStart() {
    m_played = true;
    m_startTicks = Ticks();
}
