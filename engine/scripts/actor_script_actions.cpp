// How an actor's script turns its actions into commands.
#include "engine/cast/actor.h"
#include "engine/cast/deletion_hold.h"
#include "engine/core/random.h"
#include "engine/scripts/actor_script.h"

namespace {

// What a move is measured from, in its p1. From 1 up, the move also follows the actor's facing.
constexpr int kFromActor = 1;
constexpr int kFromPartner = 2;
constexpr int kFromChildBase = 10;  // plus the child's position

int Jittered(int distance, int jitter) {
    return jitter == 0 ? distance : distance + RandomInRange(0, jitter);
}

}  // namespace

Status CMoxActorScript::DoAction(const Action& action, bool& goOn) {
    CommandBlock block = BlockFor(action);
    if (HasNumberForPointer(action.code, block))
        return StatusUnsupported;
    const Status status = Send(action, block);
    goOn = TestResult(action, block.result);
    return status;
}

Status CMoxActorScript::Send(const Action& action, CommandBlock& block) {
    const DeletionHold hold;
    if (action.target == CMoxHandler::kToSelf)
        return m_actor->HandleCommand(action.code, block);
    if (action.target != Action::kToContactPartner)
        return m_actor->SendCommand(nullptr, action.target, action.code, block);

    CMoxCastMember* partner = m_actor->GetContactPartner();
    return partner ? partner->HandleCommand(action.code, block) : StatusOk;
}

CommandBlock CMoxActorScript::BlockFor(const Action& action) const {
    CommandBlock block{.p0 = action.p0, .p1 = action.p1};
    switch (action.code) {
    case CommandCode::SetRect:
        return {.rect = RECT{block.p0, block.p1hi(), block.p1lo(), 0}};
    case CommandCode::MoveTo:
    case CommandCode::MoveTo2:
        PrepareMoveTo(block);
        break;
    case CommandCode::MoveBy:
    case CommandCode::MoveBy2:
    case CommandCode::MoveByPercent:
        PrepareMoveBy(block, action.code == CommandCode::MoveByPercent);
        break;
    case CommandCode::TakeDepthOf:
        PrepareObject(block, block.p0hi());
        break;
    case CommandCode::Approach:
        PrepareObject(block, block.p1lo());
        break;
    default:
        break;
    }
    return block;
}

void CMoxActorScript::PrepareMoveTo(CommandBlock& block) const {
    if (block.p1 < kFromActor)
        return;
    Point origin;
    if (const CMoxCastMember* reference = MoveReference(block.p1))
        origin =
            reference->GetPosition() - Point{reference->GetBox().top, reference->GetBox().left};

    const auto place = [](int offset, int facing, int from) {
        return offset == kKeepCoordinate ? offset : from + offset * facing;
    };
    block.p0 = PackHalves(place(block.p0hi(), m_actor->GetHorizontalFacing(), origin.h),
                          place(block.p0lo(), m_actor->GetVerticalFacing(), origin.v));
}

const CMoxCastMember* CMoxActorScript::MoveReference(int selector) const {
    switch (selector) {
    case kFromActor:
        return m_actor;
    case kFromPartner:
        return m_actor->GetContactPartner();
    default:
        return m_actor->GetChild(selector - kFromChildBase);
    }
}

// The distance is in p0, and the most that chance may add to it in p1.
void CMoxActorScript::PrepareMoveBy(CommandBlock& block, bool inPercent) const {
    const auto draw = [inPercent](int distance, int jitter, int boxLength) {
        return inPercent ? Jittered(PercentOf(distance, boxLength), PercentOf(jitter, boxLength))
                         : Jittered(distance, jitter);
    };
    const int h = draw(block.p0hi(), block.p1hi(), RectWidth(m_box));
    const int v = draw(block.p0lo(), block.p1lo(), RectHeight(m_box));
    block.p0 = PackHalves(h * m_actor->GetHorizontalFacing(), v * m_actor->GetVerticalFacing());
}

// A selector names a member as an action's target does. A director is no member, and so nobody.
void CMoxActorScript::PrepareObject(CommandBlock& block, int selector) const {
    if (selector < Action::kToContactPartner)
        return;
    block.p1 = 0;
    if (selector == CMoxHandler::kToSelf)
        block.object = m_actor;
    else if (selector == CMoxHandler::kToOwner)
        block.object = dynamic_cast<CMoxCastMember*>(m_actor->GetOwner());
    else if (selector == Action::kToContactPartner)
        block.object = m_actor->GetContactPartner();
    else
        block.object = m_actor->GetChild(selector);
}
