#include "engine/cast/actor.h"

#include <cstdlib>
#include <tuple>
#include <utility>

#include "engine/cast/deletion_hold.h"
#include "engine/cast/member_states.h"
#include "engine/core/random.h"

// The children report their end to this actor, which must still be whole then.
CMoxActor::~CMoxActor() {
    m_ownChildren.clear();
}

Status CMoxActor::Update() {
    std::ignore = CMoxCastMember::Update();

    // The update in which a sequence ends moves nothing, so the next one follows without a halt.
    if (std::exchange(m_stepAgain, false))
        std::ignore = CMoxCastMember::Update();
    UpdateChildren();
    return StatusOk;
}

void CMoxActor::UpdateChildren() {
    CMoxCastMember::UpdateChildren();
    if (DeletionHold::InForce())
        return;
    for (auto& child : m_ownChildren) {
        if (!child->IsDiscarded())
            continue;
        child->Hide(true);
        child.reset();
    }
    std::erase(m_ownChildren, nullptr);
}

void CMoxActor::RestartBehaviour() {
    m_script.SelectBehaviour(RandomInRange(1, m_script.GetBehaviourCount()));
    std::ignore = SetState(kStateEntering);
}

Status CMoxActor::EnterState(StateId state) {
    ResetRect();
    if (state >= kFirstSituation) {
        m_frameEvents = 0;
        m_situationStart = m_sprite->GetPosition();
        m_script.EnterSituation(state);
        return m_script.RunEntryActions();
    }

    switch (state) {
    case kStateEntering:
        m_finished = false;
        return Step();
    case kStateLeaving:
        StopLoopingSound();
        m_sprite->Hide();
        return StatusOk;
    case kStateFlipping:
        m_sprite->GetCelList()->ResetPrepare();
        return StatusOk;
    default:
        return StatusOk;
    }
}

Status CMoxActor::RunState() {
    if (GetState() >= 0) {
        // The rules are checked even after a failed action, or the actor could never move on.
        const Status actions = m_script.RunTickActions();
        const Status rules = CheckScript();
        return Failed(actions) ? actions : rules;
    }

    switch (GetState()) {
    case kStateDiscarded:
        m_discarded = true;
        return StatusOk;
    case kStateEntering:
        return SetState(m_flipPending ? kStateFlipping : kFirstSituation);
    case kStateLeaving:
        m_finished = true;
        return SetState(kStateIdle);
    case kStateCycling:
        m_sprite->NextFrame();
        m_sprite->Show();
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
    if (std::exchange(m_stopLoopOnExit, false))
        StopLoopingSound();
    return m_script.RunExitActions();
}

Status CMoxActor::CheckScript() {
    if (m_script.CheckRules())
        return SetState(m_script.GetNextSituation());
    return m_leaveWhenOffStage && !IsOnStage() ? SetState(kStateLeaving) : StatusOk;
}

Status CMoxActor::FlipNextCel() {
    bool done = false;
    if (const Status status = m_sprite->GetCelList()->PrepareSlice(FlipAxes::Horizontal, 0, done);
        Failed(status) || !done)
        return status;
    m_flipPending = false;
    m_sprite->RefreshCel();
    return SetState(kFirstSituation);
}

Status CMoxActor::Step() {
    const bool reversed = ChooseFacing();
    MirrorToFacing();

    StageRange h = EntryRange(m_entryH, m_definition.h.fromTemplate,
                              m_definition.firstHFromTemplate, m_templatePosition.h);
    const StageRange v = EntryRange(m_entryV, m_definition.v.fromTemplate,
                                    m_definition.firstVFromTemplate, m_templatePosition.v);
    if (reversed) {
        const int twiceCentre = m_box.left + m_box.right;
        h = {twiceCentre - h.max, twiceCentre - h.min};
    }

    const int entryH = RandomInRange(h.min, h.max);
    m_sprite->MoveTo(entryH, RandomInRange(v.min, v.max));
    m_sprite->SetFrame(0);
    DepthFromBottom();
    m_firstEntry = false;
    return StatusOk;
}

bool CMoxActor::ChooseFacing() {
    m_verticalFacing = 1;
    if (!m_canFlipHorizontally || IsAttached()) {
        m_horizontalFacing = IsMirroredAtLoad() ? -1 : 1;
        return false;
    }
    if (m_definition.directionFromTemplate ||
        (m_firstEntry && m_definition.firstDirectionFromTemplate)) {
        const bool mirrored = m_templateDirection == kMirroredDirection;
        m_horizontalFacing = mirrored == IsMirroredAtLoad() ? 1 : -1;
        return false;
    }

    const bool reversed = RandomPercent() % 2 != 0;
    m_horizontalFacing = reversed ? -1 : 1;
    return reversed;
}

void CMoxActor::MirrorToFacing() {
    const bool wanted = (m_horizontalFacing < 0) != IsMirroredAtLoad();
    if (wanted == m_mirrored || !m_canFlipHorizontally)
        return;

    // Mirroring every cel takes time. Once the stage is running, that is spread over several ticks.
    m_flipPending = !m_firstEntry && !m_sprite->GetCelList()->HasAlternate();
    if (!m_flipPending)
        std::ignore = m_sprite->Flip(FlipAxes::Horizontal);
    m_mirrored = wanted;
    NotifyListeners(kMemberTurned, static_cast<int>(FlipAxes::Horizontal));
}

StageRange CMoxActor::EntryRange(StageRange range, bool always, bool first, int ofTemplate) const {
    return always || (first && m_firstEntry) ? StageRange{ofTemplate, ofTemplate} : range;
}

void CMoxActor::DepthFromBottom() {
    SetDepth(m_sprite->GetPosition().v + m_depthOffset);
}

void CMoxActor::Approach(const CMoxCastMember* member, int gap, int step) {
    if (!member)
        return;
    const Point position = GetPosition();
    const int target = member->GetPosition().h - m_horizontalFacing * gap;
    if (m_horizontalFacing * (target - position.h) > 0)
        m_sprite->MoveTo(target, position.v);

    const int stride = std::abs(step);
    const int strides = stride == 0 ? 0 : (stride + std::abs(position.h - target)) / stride;
    m_sprite->MoveTo(target - m_horizontalFacing * strides * stride, position.v);
}
