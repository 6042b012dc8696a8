// Reveals the new picture block by block, in an order that looks random. A monochrome mask has one
// pixel for each block, and a shift register visits each of its pixels once.
#pragma once

#include "engine/transitions/shift_register.h"
#include "engine/transitions/transition.h"
#include "toolkit/core/memory.h"
#include "toolkit/graphics/mask_canvas.h"

class CMoxDissolveTransition : public CMoxTransition {
public:
    // The divisors are the width and height of a block; they and the steps count as at least 1. The
    // work canvas is borrowed and must cover the rectangle; without one, the stage makes one.
    Status SetupDissolve(const TransitionSetup& setup, int steps, CMoxCanvas* workCanvas,
                         int horizontalDivisor, int verticalDivisor);

    bool Draw(CMoxCanvas& target) override { return Run(target); }

    // Goes through all the steps, waiting between them, before it returns.
    bool Run(CMoxCanvas& target);

    // Makes a white mask for as many blocks as the rectangle has pixels.
    virtual Status Prepare(const RECT& cells);

    // Turns that many more pixels of the mask black, unless they are the last.
    virtual void DissolveStep(std::int64_t count);

    std::int64_t RemainingPixels() const { return m_remaining; }

private:
    Status CreateMask(SIZE size);
    void MixIntoWork();

    int m_steps = 1;
    CMoxCanvas* m_work = nullptr;
    std::unique_ptr<CMoxCanvas> m_ownWork;

    RECT m_cells{};
    std::unique_ptr<CMoxMaskCanvas> m_mask;
    LockedBlock m_maskBits;
    LONG m_maskBytes = 0;
    ShiftRegister m_register;
    std::int64_t m_remaining = 0;
};
