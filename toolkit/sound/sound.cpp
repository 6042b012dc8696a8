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
    id_ = static_cast<std::int16_t>(id);
    moduleId_ = moduleId;
    context_ = context;
    sharedData_ = sharedData;
    return loadNow && !LoadWav() ? StatusNoMemory : StatusOk;
}

void CMoxSound::GetId(int& id, int& moduleId) const {
    id = id_;
    moduleId = moduleId_;
}

Status CMoxSound::SetData(HGLOBAL handle) {
    dataHandle_ = handle;
    return StatusOk;
}

bool CMoxSound::LoadWav() {
    if (data_)
        return true;
    if (dataHandle_)
        return CopyImage(HandleLock{dataHandle_}.Span());
    return id_ != 0 && LoadFromResource();
}

bool CMoxSound::PlayOnVoice(int channelId, AudioDriver* driver, bool loud) {
    AudioSample* const sample = PoolSample(driver, channelId);
    if (!sample)
        return false;
    IsDone();
    if (!LoadWav())
        return false;

    EndAndInitSample(sample);
    const bool accepted = AIL_set_sample_file(sample, {data_.get(), dataSize_});
    AIL_set_sample_volume(sample, loud ? kLoudVolume : kNormalVolume);
    AIL_set_sample_pan(sample, kPanCenter);
    AIL_set_sample_loop_count(sample, loop_ ? kLoopForever : 1);
    if (!accepted || !AddVoice(sample, true)) {
        AIL_init_sample(sample);
        return false;
    }
    NoteStart();
    return true;
}

void CMoxSound::Stop() {
    if (streaming_) {
        StopStream();
        return;
    }
    for (Voice& voice : voices_) {
        if (voice.sample)
            EndAndInitSample(voice.sample);
        voice = {};
    }
    if (!sharedData_)
        data_.reset();
}

void CMoxSound::Pause() {
    if (paused_)
        return;
    IsDone();
    for (const Voice& voice : voices_) {
        if (voice.sample)
            AIL_stop_sample(voice.sample);
    }
    paused_ = true;
}

void CMoxSound::Resume() {
    if (!paused_)
        return;
    for (const Voice& voice : voices_) {
        if (voice.sample)
            AIL_resume_sample(voice.sample);
    }
    paused_ = false;
}

bool CMoxSound::IsDone() {
    if (streaming_)
        return !stream_.file;

    ServeAudio();
    for (Voice& voice : voices_) {
        if (voice.sample && AIL_sample_status(voice.sample) != SampleStatus::Playing &&
            TimeDifference(AIL_ms_count(), voice.endTime) >= 0) {
            EndAndInitSample(voice.sample);
            voice = {};
        }
    }
    return !HasVoices();
}

bool CMoxSound::AddVoice(AudioSample* sample, bool start) {
    const auto voice = std::ranges::find(voices_, nullptr, &Voice::sample);
    if (voice == voices_.end())
        return false;

    // A pause is over when the voices that it held are.
    paused_ = paused_ && HasVoices();
    *voice = {sample, AIL_ms_count()};
    if (start) {
        voice->endTime += ExpectedLengthMs(dataSize_, AIL_sample_playback_rate(sample));
        AIL_start_sample(sample);
        ServeAudio();
    }
    return true;
}

bool CMoxSound::RemoveVoice(AudioSample* sample, bool end) {
    const auto voice = std::ranges::find(voices_, sample, &Voice::sample);
    if (!sample || voice == voices_.end())
        return false;
    *voice = {};
    if (end)
        EndAndInitSample(sample);
    return true;
}

bool CMoxSound::HasVoices() const {
    return std::ranges::any_of(voices_, [](const Voice& voice) { return voice.sample != nullptr; });
}

bool CMoxSound::LoadFromResource() {
    ServeAudio();
    CMoxResFileSelector selector{context_};
    if (Failed(selector.Select(moduleId_)))
        return false;

    ServeAudio();
    const auto image = ResourceBytes(kResSound, id_);
    return image && CopyImage(*image);
}

bool CMoxSound::CopyImage(ByteView image) {
    data_.reset(MEM_alloc_lock(image.size()));
    if (!data_)
        return false;
    dataSize_ = image.size();
    std::ranges::copy(image, data_.get());
    ServeAudio();
    return true;
}

void CMoxSound::NoteStart() {
    played_ = true;
    startTicks_ = Ticks();
}
