// Reveals the new picture as a band that grows from one edge.
#pragma once

#include "engine/transitions/transition.h"

// The way in which the band grows. With any other number the first step reveals everything.
enum class WipeDirection { Random = -1, Right, Left, Down, Up };

class CMoxWipeTransition : public CMoxTransition {
public:
    // The step is in pixels, and at least 1.
    Status SetupWipe(const TransitionSetup& setup, int step, WipeDirection direction);

    bool Step() override { return WipeStepDirty(); }
    bool Draw(CMoxCanvas& target) override { return WipeStep(target); }

    // Each reveals one more strip, and is true when that was the last.
    virtual bool WipeStep(CMoxCanvas& target);
    virtual bool WipeStepDirty();

    // Draws what has been revealed so far. False when none of it lies in the clip.
    virtual bool WipeDrawClipped(const RECT* clip, CMoxCanvas& target);

private:
    // The part of the rectangle between two distances from the starting edge.
    RECT Band(int from, int to) const;
    int Length() const;
    RECT NextStrip();

    WipeDirection m_direction = WipeDirection::Right;
    int m_step = 1;
    int m_revealed = 0;
};
