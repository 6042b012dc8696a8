// An animation that brings a page onto the screen or takes it away, step by step.
#pragma once

#include "platform/win32/win32.h"

class CMoxCanvas;

class CMoxEffectStep {
public:
    virtual ~CMoxEffectStep() = default;

    // Returns whether the effect has finished.
    virtual bool Advance(CMoxCanvas& target) = 0;
};

class CMoxEffect {
public:
    virtual ~CMoxEffect() = default;

    // Null when no step is left.
    virtual CMoxEffectStep* GetCurrentStep() = 0;
    // `picture` holds what the rectangle is to show in the end.
    virtual void Begin(CMoxCanvas& picture, const RECT& rect) = 0;
    virtual void End() = 0;
};

void RunEffect(CMoxEffect& effect, CMoxCanvas& target, CMoxCanvas& picture, const RECT& rect);
