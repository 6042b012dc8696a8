#include "engine/cast/actor.h"

#include <cstdlib>
#include <tuple>
#include <utility>

#include "engine/cast/deletion_hold.h"
#include "engine/cast/member_states.h"
#include "engine/core/random.h"

// The children report their end to this actor, which must still be whole then.
CMoxActor::~CMoxActor() {
    ownChildren_.clear();
}

Status CMoxActor::Update() {
    std::ignore = CMoxCastMember::Update();

    // The update in which a sequence ends moves nothing, so the next one follows without a halt.
    if (std::exchange(stepAgain_, false))
        std::ignore = CMoxCastMember::Update();
    UpdateChildren();
    return StatusOk;
}

void CMoxActor::UpdateChildren() {
    CMoxCastMember::UpdateChildren();
    if (DeletionHold::InForce())
        return;
    for (auto& child : ownChildren_) {
        if (!child->IsDiscarded())
            continue;
        child->Hide(true);
        child.reset();
    }
    std::erase(ownChildren_, nullptr);
}

void CMoxActor::RestartBehaviour() {
    script_.SelectBehaviour(RandomInRange(1, script_.GetBehaviourCount()));
    std::ignore = SetState(kStateEntering);
}

Status CMoxActor::EnterState(StateId state) {
    ResetRect();
    if (state >= kFirstSituation) {
        frameEvents_ = 0;
        situationStart_ = sprite_->GetPosition();
        script_.EnterSituation(state);
        return script_.RunEntryActions();
    }

    switch (state) {
    case kStateEntering:
        finished_ = false;
        return Step();
    case kStateLeaving:
        StopLoopingSound();
        sprite_->Hide();
        return StatusOk;
    case kStateFlipping:
        sprite_->GetCelList()->ResetPrepare();
        return StatusOk;
    default:
        return StatusOk;
    }
}

Status CMoxActor::RunState() {
    if (GetState() >= 0) {
        // The rules are checked even after a failed action, or the actor could never move on.
        const Status actions = script_.RunTickActions();
        const Status rules = CheckScript();
        return Failed(actions) ? actions : rules;
    }

    switch (GetState()) {
    case kStateDiscarded:
        discarded_ = true;
        return StatusOk;
    case kStateEntering:
        return SetState(flipPending_ ? kStateFlipping : kFirstSituation);
    case kStateLeaving:
        finished_ = true;
        return SetState(kStateIdle);
    case kStateCycling:
        sprite_->NextFrame();
        sprite_->Show();
        return StatusOk;
    case kStateFlipping:
        return FlipNextCel();
    default:
        return StatusOk;
    }
}

Status CMoxActor::ExitState(StateId state) {
    ResetRect();
    if (state < kFirstSituation)
        return StatusOk;
    if (std::exchange(stopLoopOnExit_, false))
        StopLoopingSound();
    return script_.RunExitActions();
}

Status CMoxActor::CheckScript() {
    if (script_.CheckRules())
        return SetState(script_.GetNextSituation());
    return leaveWhenOffStage_ && !IsOnStage() ? SetState(kStateLeaving) : StatusOk;
}

Status CMoxActor::FlipNextCel() {
    bool done = false;
    if (const Status status = sprite_->GetCelList()->PrepareSlice(FlipAxes::Horizontal, 0, done);
        Failed(status) || !done)
        return status;
    flipPending_ = false;
    sprite_->RefreshCel();
    return SetState(kFirstSituation);
}

Status CMoxActor::Step() {
    const bool reversed = ChooseFacing();
    MirrorToFacing();

    StageRange h = EntryRange(entryH_, definition_.h.fromTemplate, definition_.firstHFromTemplate,
                              templatePosition_.h);
    const StageRange v = EntryRange(entryV_, definition_.v.fromTemplate,
                                    definition_.firstVFromTemplate, templatePosition_.v);
    if (reversed) {
        const int twiceCentre = box_.left + box_.right;
        h = {twiceCentre - h.max, twiceCentre - h.min};
    }

    const int entryH = RandomInRange(h.min, h.max);
    sprite_->MoveTo(entryH, RandomInRange(v.min, v.max));
    sprite_->SetFrame(0);
    DepthFromBottom();
    firstEntry_ = false;
    return StatusOk;
}

bool CMoxActor::ChooseFacing() {
    verticalFacing_ = 1;
    if (!canFlipHorizontally_ || IsAttached()) {
        horizontalFacing_ = IsMirroredAtLoad() ? -1 : 1;
        return false;
    }
    if (definition_.directionFromTemplate ||
        (firstEntry_ && definition_.firstDirectionFromTemplate)) {
        const bool mirrored = templateDirection_ == kMirroredDirection;
        horizontalFacing_ = mirrored == IsMirroredAtLoad() ? 1 : -1;
        return false;
    }

    const bool reversed = RandomPercent() % 2 != 0;
    horizontalFacing_ = reversed ? -1 : 1;
    return reversed;
}

void CMoxActor::MirrorToFacing() {
    const bool wanted = (horizontalFacing_ < 0) != IsMirroredAtLoad();
    if (wanted == mirrored_ || !canFlipHorizontally_)
        return;

    // Mirroring every cel takes time. Once the stage is running, that is spread over several ticks.
    flipPending_ = !firstEntry_ && !sprite_->GetCelList()->HasAlternate();
    if (!flipPending_)
        std::ignore = sprite_->Flip(FlipAxes::Horizontal);
    mirrored_ = wanted;
    NotifyListeners(kMemberTurned, static_cast<int>(FlipAxes::Horizontal));
}

StageRange CMoxActor::EntryRange(StageRange range, bool always, bool first, int ofTemplate) const {
    return always || (first && firstEntry_) ? StageRange{ofTemplate, ofTemplate} : range;
}

void CMoxActor::DepthFromBottom() {
    SetDepth(sprite_->GetPosition().v + depthOffset_);
}

void CMoxActor::Approach(const CMoxCastMember* member, int gap, int step) {
    if (!member)
        return;
    const Point position = GetPosition();
    const int target = member->GetPosition().h - horizontalFacing_ * gap;
    if (horizontalFacing_ * (target - position.h) > 0)
        sprite_->MoveTo(target, position.v);

    const int stride = std::abs(step);
    const int strides = stride == 0 ? 0 : (stride + std::abs(position.h - target)) / stride;
    sprite_->MoveTo(target - horizontalFacing_ * strides * stride, position.v);
}
