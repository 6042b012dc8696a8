// The commands that an actor adds to those of every cast member.
#include "engine/cast/actor.h"

namespace {

// CommandCode::UpdateDepth gives a layer plus this, so that 0 can mean none.
constexpr int kLayerBias = 100;

constexpr int kAddToCounter = 1;
constexpr int kSetCounter = 2;

}  // namespace

Status CMoxActor::HandleCommand(CommandCode code, CommandBlock& block) {
    switch (code) {
    case CommandCode::UpdateDepth:
        return UpdateDepth(block);
    case CommandCode::TakeDepthOf:
        return TakeDepthOf(block);
    case CommandCode::TestContact:
        return AskForContact(block);
    case CommandCode::SendActorEvent:
        // A number of the script's goes on in place of the actor.
        return block.p0 != 0 ? CMoxCastMember::HandleCommand(CommandCode::ActorEvent, block)
                             : PassOn(CommandCode::ActorEvent, block);
    case CommandCode::ActorRequest:
        block.object = this;
        return PassOn(code, block);
    case CommandCode::ActorReport:
        return PassOn(code, block);
    default:
        return Perform(code, block) ? StatusOk : CMoxCastMember::HandleCommand(code, block);
    }
}

bool CMoxActor::Perform(CommandCode code, CommandBlock& block) {
    switch (code) {
    case CommandCode::SelectSequence:
        m_sequences.Select(block.p0);
        return true;
    case CommandCode::StepSequence:
        block.result = StepSequence();
        return true;
    case CommandCode::SequenceMoved:
        block.result = SequenceMoved();
        return true;
    case CommandCode::MovedToFrame:
        block.result = SequenceMoved() && m_sprite->GetFrame() == block.p0;
        return true;
    case CommandCode::PlaySound:
        PlaySound(block.p0lo(), block.p0hi(), block.p1hi(), block.p1lo());
        return true;
    case CommandCode::LoopSound:
        LoopSound(block.p0hi() > 0, block.p0lo(), block.p1hi());
        return true;
    case CommandCode::Beep:
        MessageBeep(MB_OK);
        return true;
    case CommandCode::SetLeaveWhenOffStage:
        m_leaveWhenOffStage = block.p0 != 0;
        return true;
    case CommandCode::Counter:
        block.result = Count(block.p0, block.p1);
        return true;
    case CommandCode::Approach:
        Approach(block.object, block.p0hi(), block.p0lo());
        return true;
    case CommandCode::MarkStart:
        m_script.MarkStart();
        return true;
    default:
        return false;
    }
}

bool CMoxActor::StepSequence() {
    if (!m_sequences.Step())
        return false;
    CountFrameEvent();
    m_stepAgain = true;
    return true;
}

// The counter wraps around.
int CMoxActor::Count(int operation, int operand) {
    if (operation == kAddToCounter)
        m_counter = static_cast<std::int32_t>(std::int64_t{m_counter} + operand);
    else if (operation == kSetCounter)
        m_counter = operand;
    return m_counter;
}

Status CMoxActor::UpdateDepth(CommandBlock& block) {
    if (!block.object) {
        DepthFromBottom();
        if (block.p0hi() != 0)
            SetLayer(block.p0hi() - kLayerBias);
    }
    return PassOn(CommandCode::Relayer, block);
}

Status CMoxActor::TakeDepthOf(CommandBlock& block) {
    if (!block.object)
        return StatusOk;
    SetLayer(block.object->GetLayer());
    SetDepth(block.object->GetDepth());
    block.object = this;
    return PassOn(CommandCode::Relayer, block);
}

Status CMoxActor::AskForContact(CommandBlock& block) {
    const bool ownTest = !block.object;
    const Status status = PassOn(CommandCode::TestContact, block);
    if (ownTest)
        SetContactPartner(block.result != 0 ? block.object : nullptr);
    return status;
}

Status CMoxActor::PassOn(CommandCode code, CommandBlock& block) {
    if (!block.object)
        block.object = this;
    return CMoxCastMember::HandleCommand(code, block);
}
