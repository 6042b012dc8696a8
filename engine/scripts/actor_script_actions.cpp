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
        return actor_->HandleCommand(action.code, block);
    if (action.target != Action::kToContactPartner)
        return actor_->SendCommand(nullptr, action.target, action.code, block);

    CMoxCastMember* partner = actor_->GetContactPartner();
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
    block.p0 = PackHalves(place(block.p0hi(), actor_->GetHorizontalFacing(), origin.h),
                          place(block.p0lo(), actor_->GetVerticalFacing(), origin.v));
}

const CMoxCastMember* CMoxActorScript::MoveReference(int selector) const {
    switch (selector) {
    case kFromActor:
        return actor_;
    case kFromPartner:
        return actor_->GetContactPartner();
    default:
        return actor_->GetChild(selector - kFromChildBase);
    }
}

// The distance is in p0, and the most that chance may add to it in p1.
void CMoxActorScript::PrepareMoveBy(CommandBlock& block, bool inPercent) const {
    const auto draw = [inPercent](int distance, int jitter, int boxLength) {
        return inPercent ? Jittered(PercentOf(distance, boxLength), PercentOf(jitter, boxLength))
                         : Jittered(distance, jitter);
    };
    const int h = draw(block.p0hi(), block.p1hi(), RectWidth(box_));
    const int v = draw(block.p0lo(), block.p1lo(), RectHeight(box_));
    block.p0 = PackHalves(h * actor_->GetHorizontalFacing(), v * actor_->GetVerticalFacing());
}

// A selector names a member as an action's target does. A director is no member, and so nobody.
void CMoxActorScript::PrepareObject(CommandBlock& block, int selector) const {
    if (selector < Action::kToContactPartner)
        return;
    block.p1 = 0;
    if (selector == CMoxHandler::kToSelf)
        block.object = actor_;
    else if (selector == CMoxHandler::kToOwner)
        block.object = dynamic_cast<CMoxCastMember*>(actor_->GetOwner());
    else if (selector == Action::kToContactPartner)
        block.object = actor_->GetContactPartner();
    else
        block.object = actor_->GetChild(selector);
}
