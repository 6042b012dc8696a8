// An object that is in one numbered state at a time, and runs that state at every update. Others
// can leave it a rectangle, which scripts use as a signal.
#pragma once

#include <cstdint>

#include "engine/core/handler.h"

// What a state means is up to the derived class. Those from 0 up are the situations of its script.
using StateId = std::int16_t;

constexpr StateId kStateIdle = -32000;
constexpr StateId kFirstSituation = 1;

class CMoxStateMachine : public CMoxHandler {
public:
    Status HandleCommand(CommandCode code, CommandBlock& block) override;

    // Once per tick.
    virtual Status Update();

    virtual Status EnterState(StateId /*state*/) { return StatusOk; }
    virtual Status RunState() { return StatusOk; }
    virtual Status ExitState(StateId /*state*/) { return StatusOk; }

    // The new state is current only when leaving the old one and entering it have succeeded. States
    // that set one another without end fail with StatusUnsupported.
    virtual Status SetState(StateId state);

    StateId GetState() const { return m_state; }
    StateId GetNextState() const { return m_nextState; }
    StateId GetPreviousState() const { return m_previousState; }
    Status GetLastStatus() const { return m_lastStatus; }

    virtual void ResetRect() { m_rect.reset(); }
    virtual void SetRect(const RECT& rect) { m_rect = rect; }
    bool HasRect() const { return m_rect.has_value(); }
    RECT GetRect() const { return m_rect.value_or(kNoRect); }

protected:
    // Neither leaves the old state nor enters the new one.
    void StartIn(StateId state) { m_state = state; }

private:
    static constexpr RECT kNoRect{0, -1, -1, 0};

    StateId m_state = 0;
    StateId m_nextState = 0;
    StateId m_previousState = 0;
    Status m_lastStatus = StatusOk;
    std::optional<RECT> m_rect;
};
