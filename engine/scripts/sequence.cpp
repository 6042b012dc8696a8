#include "engine/scripts/sequence.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/cast/actor.h"
#include "engine/core/random.h"
#include "engine/stage/load_record.h"
#include "toolkit/core/ticks.h"

namespace {

constexpr int kDefaultInterval = 10;

}  // namespace

Status CMoxSequence::Load(int id, CMoxActor& owner, const SequenceRecord& record) {
    m_id = id;
    m_owner = &owner;
    m_params = record.params;
    m_lockstep = m_params.frameInterval == m_params.moveInterval;
    m_steps.clear();
    for (const SequenceStep& step : record.steps)
        AddStep(step, kAppend);

    m_timing.reset();
    if (record.soundTimingId <= 0)
        return StatusOk;
    SoundTiming timing;
    const Status status =
        LoadRecord(kResSoundTiming, record.soundTimingId, ReadSoundTiming, timing);
    if (!Failed(status))
        m_timing = timing;
    return status == StatusNoResource ? StatusOk : status;
}

void CMoxSequence::InitDefault(SequenceKind kind, CMoxActor& owner) {
    const SequenceRecord record{.params = {.kind = kind,
                                           .moveInterval = kDefaultInterval,
                                           .frameInterval = kDefaultInterval},
                                .steps = {{.delay = kDefaultInterval}}};
    std::ignore = Load(0, owner, record);
}

void CMoxSequence::AddStep(const SequenceStep& step, int position) {
    m_steps.insert(m_steps.begin() + std::clamp(position, 1, GetStepCount() + 1) - 1, step);
}

CMoxSprite& CMoxSequence::Sprite() const {
    return *m_owner->GetSprite();
}

void CMoxSequence::Start() {
    if (m_owner->HasSoundManager())
        StartSounds();

    if (m_params.kind == SequenceKind::Walk) {
        CMoxSprite& sprite = Sprite();
        sprite.SetFrameRange(m_params.firstFrame, m_params.lastFrame, 1);
        sprite.SetPlayMode(m_params.playMode);
        sprite.SetPingPongForward(true);
        sprite.SetFrameInterval(m_params.frameInterval);
        sprite.SetMoveInterval(m_params.moveInterval);
    } else {
        m_nextStepTime = Ticks() - 1;
    }

    m_nextStep = 0;
    m_justStarted = true;
    m_loopDone = false;
    m_facing = {m_owner->GetVerticalFacing(), m_owner->GetHorizontalFacing()};
}

void CMoxSequence::StartSounds() {
    const SoundTiming timing = m_timing.value_or(SoundTiming{});
    m_soundCount = 0;
    if (timing.firstDelay == FirstDelay::SecondRange)
        m_nextSoundTime = RandomTimeAhead(timing.secondRange);
    else if (timing.firstDelay != FirstDelay::None)
        m_nextSoundTime = RandomTimeAhead(timing.firstRange);

    if (timing.startsLoop) {
        m_owner->LoopSound(true, timing.loopSoundId, timing.secondRange.min);
        m_owner->StopLoopOnExit();
    }
}

bool CMoxSequence::IsDue() const {
    if (m_params.kind == SequenceKind::Walk)
        return Sprite().IsFrameDue() || Sprite().IsMoveDue();
    return TimeDifference(Ticks(), m_nextStepTime) > 0;
}

bool CMoxSequence::Step() {
    m_moved = false;
    return m_params.kind == SequenceKind::Walk ? StepWalk() : StepTimed();
}

bool CMoxSequence::StepWalk() {
    const SequenceStep step = m_steps.empty() ? SequenceStep{} : m_steps.front();
    if (std::exchange(m_justStarted, false)) {
        TakeFirstStride(step);
        return false;
    }

    CMoxSprite& sprite = Sprite();
    const bool frameDue = sprite.IsFrameDue();
    if (frameDue && std::exchange(m_loopDone, false))
        return true;
    if (frameDue) {
        m_loopDone = sprite.NextFrame();
        m_moved = true;
    }
    if (m_lockstep ? frameDue : sprite.IsMoveDue())
        Stride(step);
    if (m_moved)
        PlayWalkSound(step);
    return false;
}

void CMoxSequence::TakeFirstStride(const SequenceStep& step) {
    Sprite().SetFrame(m_params.playMode == PlayMode::Backward ? m_params.lastFrame
                                                              : m_params.firstFrame);
    Stride(step);
    ShowOwner();
    PlayWalkSound(step);
    m_loopDone = m_params.firstFrame == m_params.lastFrame;
}

void CMoxSequence::PlayWalkSound(const SequenceStep& step) {
    if (step.frame == kAnyFrame || step.frame == Sprite().GetFrame())
        PlayStepSound(step.soundId);
}

bool CMoxSequence::StepTimed() {
    if (!IsDue())
        return false;
    if (m_nextStep >= m_steps.size()) {
        m_nextStep = 0;
        return true;
    }

    const SequenceStep step = m_steps[m_nextStep++];
    Sprite().SetFrame(step.frame);
    Stride(step);
    if (std::exchange(m_justStarted, false))
        ShowOwner();
    PlayStepSound(step.soundId);
    m_nextStepTime = Ticks() + (step.delay != 0 ? step.delay : m_params.frameInterval);
    return false;
}

void CMoxSequence::Stride(const SequenceStep& step) {
    Sprite().MoveBy(step.stride.h * m_facing.h, step.stride.v * m_facing.v);
    m_moved = true;
}

void CMoxSequence::ShowOwner() {
    if (!Sprite().IsVisible())
        m_owner->Show(false);
}

void CMoxSequence::PlayStepSound(int id) {
    if (id == 0)
        return;
    if (!m_timing)
        return m_owner->PlaySound(id, 0, 0, 0);

    const bool usedUp = m_timing->maxPlays > 0 && m_soundCount >= m_timing->maxPlays;
    const bool early = m_nextSoundTime && TimeDifference(Ticks(), *m_nextSoundTime) < 0;
    if (usedUp || early)
        return;
    m_owner->PlaySound(id, 0, 0, 0);
    m_nextSoundTime = RandomTimeAhead(m_timing->secondRange);
    ++m_soundCount;
}
