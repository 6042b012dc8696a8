// The sound manager's cache of loaded sounds.
#include <algorithm>
#include <utility>

#include "toolkit/sound/sound.h"
#include "toolkit/sound/sound_manager.h"

namespace {

constexpr std::size_t kCacheLimit = 64;

// An idle sound of this many bytes is not kept.
constexpr std::size_t kPurgeSize = 55'000;

// A sound that was loaded ahead of its first play is still wanted.
bool IsIdle(CMoxSound& sound) {
    return !sound.IsBusy() && sound.WasPlayed();
}

}  // namespace

Status CMoxSoundManager::Load(int id, int moduleId, bool loadNow, bool sharedData) {
    if (CMoxSound* const cached = FindCached(id, moduleId)) {
        if (loadNow)
            cached->LoadWav();
        MoveToFront(*cached);
        return StatusOk;
    }

    auto sound = MakeSound();
    if (!sound)
        return StatusNoMemory;
    if (const Status status = sound->Init(id, moduleId, m_context, loadNow, sharedData);
        Failed(status))
        return status;
    AddToCache(std::move(sound));
    return StatusOk;
}

void CMoxSoundManager::Unload(int id, int moduleId) {
    const CMoxSound* const sound = FindCached(id, moduleId);
    if (!sound)
        return;
    StopLoop(id, moduleId);
    for (int index = 0; index < m_channelCount; ++index) {
        if (m_channels[index].sound == sound && ChannelBusy(index))
            StopAndWait(index);
    }
    Evict(*sound);
}

// A sound of PlayData has no id, and is never found: its block may be gone.
CMoxSound* CMoxSoundManager::FindCached(int id, int moduleId) {
    for (const auto& sound : m_cache) {
        int soundId = 0;
        int soundModuleId = 0;
        sound->GetId(soundId, soundModuleId);
        if (soundId == static_cast<std::int16_t>(id) && soundModuleId == moduleId &&
            !sound->GetData())
            return sound.get();
    }
    return nullptr;
}

void CMoxSoundManager::PurgeCache() {
    for (std::size_t position = m_cache.size(); position >= 1; --position) {
        CMoxSound& sound = *m_cache[position - 1];
        if (sound.DataSize() >= kPurgeSize && IsIdle(sound))
            Evict(sound);
    }
    for (std::size_t position = m_cache.size(); position >= 2 && m_cache.size() > kCacheLimit;
         --position) {
        CMoxSound& sound = *m_cache[position - 1];
        if (IsIdle(sound))
            Evict(sound);
    }
}

void CMoxSoundManager::StopAllClearCache() {
    StopAndWait(kAllChannels);
    WaitForSilence();
    for (int index = 0; index < kSoundChannelCount; ++index)
        Vacate(index);
    m_cache.clear();
}

CMoxSound* CMoxSoundManager::LoadForPlay(int id, int moduleId) {
    return Failed(Load(id, moduleId, true, false)) ? nullptr : FindCached(id, moduleId);
}

CMoxSound& CMoxSoundManager::AddToCache(std::unique_ptr<CMoxSound> sound) {
    PurgeCache();
    return **m_cache.insert(m_cache.begin(), std::move(sound));
}

void CMoxSoundManager::MoveToFront(const CMoxSound& sound) {
    const auto entry = std::ranges::find(m_cache, &sound, &std::unique_ptr<CMoxSound>::get);
    if (entry != m_cache.end())
        std::rotate(m_cache.begin(), entry, entry + 1);
}

// Deletes a cached sound.
void CMoxSoundManager::Evict(const CMoxSound& sound) {
    for (int index = 0; index < kSoundChannelCount; ++index) {
        if (m_channels[index].sound == &sound)
            Vacate(index);
    }
    std::erase_if(m_cache,
                  [target = &sound](const auto& cached) { return cached.get() == target; });
}
