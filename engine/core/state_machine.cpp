#include "engine/core/state_machine.h"

#include "engine/core/nesting.h"

Status CMoxStateMachine::HandleCommand(CommandCode code, CommandBlock& block) {
    switch (code) {
    case CommandCode::None:
        return StatusOk;
    case CommandCode::SetState:
        block.stateStatus = static_cast<std::int32_t>(SetState(LowHalf(block.p0)));
        return StatusOk;
    case CommandCode::SetRect:
        if (block.rect)
            SetRect(*block.rect);
        return StatusOk;
    default:
        return CMoxHandler::HandleCommand(code, block);
    }
}

Status CMoxStateMachine::Update() {
    return m_lastStatus = RunState();
}

Status CMoxStateMachine::SetState(StateId state) {
    const Nesting nesting;
    if (nesting.RanAway())
        return StatusUnsupported;

    if (const Status status = ExitState(m_state); Failed(status))
        return status;
    m_previousState = m_state;
    m_nextState = state;
    if (const Status status = EnterState(state); Failed(status))
        return status;

    // A command that sets a state succeeds whatever comes of it, so the failure may not show above.
    if (nesting.RanAway())
        return StatusUnsupported;
    m_state = state;
    return StatusOk;
}
