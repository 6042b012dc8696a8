// The sound manager's background loop.
#include "toolkit/core/ticks.h"
#include "toolkit/sound/serve_audio.h"
#include "toolkit/sound/sound.h"
#include "toolkit/sound/sound_manager.h"

bool CMoxSoundManager::StartLoop(int id, int moduleId, int interval) {
    AwaitProbe();
    if (!m_enabled || m_loop)
        return false;
    const auto channel = TakeChannel(kAnyChannel);
    if (!channel)
        return false;
    CMoxSound* const sound = LoadForPlay(id, moduleId);
    if (!sound) {
        ReleaseChannel(*channel);
        return false;
    }

    sound->SetLoop(interval == 0);
    if (!StartOnChannel(*sound, *channel, false)) {
        sound->SetLoop(false);
        ReleaseChannel(*channel);
        return false;
    }
    m_loop = Loop{*channel, id, moduleId, interval, std::nullopt};
    if (interval != 0)
        m_loop->referenceTicks = sound->GetStartTicks();
    return true;
}

void CMoxSoundManager::ServiceLoop() {
    if (!m_loop)
        return;
    Loop& loop = *m_loop;
    ServeAudio();
    if (!loop.referenceTicks || !HasElapsed(*loop.referenceTicks, loop.interval))
        return;

    CMoxSound* const sound = FindCached(loop.soundId, loop.moduleId);
    if (!sound)
        return;
    MoveToFront(*sound);
    if (!sound->IsBusy() && StartOnChannel(*sound, loop.channel, false))
        loop.referenceTicks = sound->GetStartTicks();
}

void CMoxSoundManager::StopLoop(int id, int moduleId) {
    if (!m_loop)
        return;
    const Loop loop = *m_loop;
    if (id > 0 && (id != loop.soundId || moduleId != loop.moduleId))
        return;
    StopChannel(loop.channel);
    if (CMoxSound* const sound = FindCached(loop.soundId, loop.moduleId))
        sound->SetLoop(false);
    m_loop.reset();
}

void CMoxSoundManager::Idle() {
    ServeAudio();
    ServiceLoop();
}
