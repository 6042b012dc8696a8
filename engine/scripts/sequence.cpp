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
    id_ = id;
    owner_ = &owner;
    params_ = record.params;
    lockstep_ = params_.frameInterval == params_.moveInterval;
    steps_.clear();
    for (const SequenceStep& step : record.steps)
        AddStep(step, kAppend);

    timing_.reset();
    if (record.soundTimingId <= 0)
        return StatusOk;
    SoundTiming timing;
    const Status status =
        LoadRecord(kResSoundTiming, record.soundTimingId, ReadSoundTiming, timing);
    if (!Failed(status))
        timing_ = timing;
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
    steps_.insert(steps_.begin() + std::clamp(position, 1, GetStepCount() + 1) - 1, step);
}

CMoxSprite& CMoxSequence::Sprite() const {
    return *owner_->GetSprite();
}

void CMoxSequence::Start() {
    if (owner_->HasSoundManager())
        StartSounds();

    if (params_.kind == SequenceKind::Walk) {
        CMoxSprite& sprite = Sprite();
        sprite.SetFrameRange(params_.firstFrame, params_.lastFrame, 1);
        sprite.SetPlayMode(params_.playMode);
        sprite.SetPingPongForward(true);
        sprite.SetFrameInterval(params_.frameInterval);
        sprite.SetMoveInterval(params_.moveInterval);
    } else {
        nextStepTime_ = Ticks() - 1;
    }

    nextStep_ = 0;
    justStarted_ = true;
    loopDone_ = false;
    facing_ = {owner_->GetVerticalFacing(), owner_->GetHorizontalFacing()};
}

void CMoxSequence::StartSounds() {
    const SoundTiming timing = timing_.value_or(SoundTiming{});
    soundCount_ = 0;
    if (timing.firstDelay == FirstDelay::SecondRange)
        nextSoundTime_ = RandomTimeAhead(timing.secondRange);
    else if (timing.firstDelay != FirstDelay::None)
        nextSoundTime_ = RandomTimeAhead(timing.firstRange);

    if (timing.startsLoop) {
        owner_->LoopSound(true, timing.loopSoundId, timing.secondRange.min);
        owner_->StopLoopOnExit();
    }
}

bool CMoxSequence::IsDue() const {
    if (params_.kind == SequenceKind::Walk)
        return Sprite().IsFrameDue() || Sprite().IsMoveDue();
    return TimeDifference(Ticks(), nextStepTime_) > 0;
}

bool CMoxSequence::Step() {
    moved_ = false;
    return params_.kind == SequenceKind::Walk ? StepWalk() : StepTimed();
}

bool CMoxSequence::StepWalk() {
    const SequenceStep step = steps_.empty() ? SequenceStep{} : steps_.front();
    if (std::exchange(justStarted_, false)) {
        TakeFirstStride(step);
        return false;
    }

    CMoxSprite& sprite = Sprite();
    const bool frameDue = sprite.IsFrameDue();
    if (frameDue && std::exchange(loopDone_, false))
        return true;
    if (frameDue) {
        loopDone_ = sprite.NextFrame();
        moved_ = true;
    }
    if (lockstep_ ? frameDue : sprite.IsMoveDue())
        Stride(step);
    if (moved_)
        PlayWalkSound(step);
    return false;
}

void CMoxSequence::TakeFirstStride(const SequenceStep& step) {
    Sprite().SetFrame(params_.playMode == PlayMode::Backward ? params_.lastFrame
                                                             : params_.firstFrame);
    Stride(step);
    ShowOwner();
    PlayWalkSound(step);
    loopDone_ = params_.firstFrame == params_.lastFrame;
}

void CMoxSequence::PlayWalkSound(const SequenceStep& step) {
    if (step.frame == kAnyFrame || step.frame == Sprite().GetFrame())
        PlayStepSound(step.soundId);
}

bool CMoxSequence::StepTimed() {
    if (!IsDue())
        return false;
    if (nextStep_ >= steps_.size()) {
        nextStep_ = 0;
        return true;
    }

    const SequenceStep step = steps_[nextStep_++];
    Sprite().SetFrame(step.frame);
    Stride(step);
    if (std::exchange(justStarted_, false))
        ShowOwner();
    PlayStepSound(step.soundId);
    nextStepTime_ = Ticks() + (step.delay != 0 ? step.delay : params_.frameInterval);
    return false;
}

void CMoxSequence::Stride(const SequenceStep& step) {
    Sprite().MoveBy(step.stride.h * facing_.h, step.stride.v * facing_.v);
    moved_ = true;
}

void CMoxSequence::ShowOwner() {
    if (!Sprite().IsVisible())
        owner_->Show(false);
}

void CMoxSequence::PlayStepSound(int id) {
    if (id == 0)
        return;
    if (!timing_)
        return owner_->PlaySound(id, 0, 0, 0);

    const bool usedUp = timing_->maxPlays > 0 && soundCount_ >= timing_->maxPlays;
    const bool early = nextSoundTime_ && TimeDifference(Ticks(), *nextSoundTime_) < 0;
    if (usedUp || early)
        return;
    owner_->PlaySound(id, 0, 0, 0);
    nextSoundTime_ = RandomTimeAhead(timing_->secondRange);
    ++soundCount_;
}
