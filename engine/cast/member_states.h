// The states of a cast member that are not situations of its script. One that does nothing, as a
// new member does, is in kStateIdle.
#pragma once

#include "engine/core/state_machine.h"

constexpr StateId kStateDiscarded = -32001;  // deleted by its owner after its next update
constexpr StateId kStateEntering = -31999;
constexpr StateId kStateLeaving = -31998;
constexpr StateId kStatePaused = -31997;
constexpr StateId kStateCycling = -31996;   // shows a new frame at every update
constexpr StateId kStateFlipping = -31995;  // mirrors one more cel at every update
