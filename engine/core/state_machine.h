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

    StateId GetState() const { return state_; }
    StateId GetNextState() const { return nextState_; }
    StateId GetPreviousState() const { return previousState_; }
    Status GetLastStatus() const { return lastStatus_; }

    virtual void ResetRect() { rect_.reset(); }
    virtual void SetRect(const RECT& rect) { rect_ = rect; }
    bool HasRect() const { return rect_.has_value(); }
    RECT GetRect() const { return rect_.value_or(kNoRect); }

protected:
    // Neither leaves the old state nor enters the new one.
    void StartIn(StateId state) { state_ = state; }

private:
    static constexpr RECT kNoRect{0, -1, -1, 0};

    StateId state_ = 0;
    StateId nextState_ = 0;
    StateId previousState_ = 0;
    Status lastStatus_ = StatusOk;
    std::optional<RECT> rect_;
};
