#include "engine/transitions/wipe_transition.h"

#include <algorithm>

#include "engine/core/random.h"

Status CMoxWipeTransition::SetupWipe(const TransitionSetup& setup, int step,
                                     WipeDirection direction) {
    if (const Status status = Setup(setup); Failed(status))
        return status;
    step_ = std::max(step, 1);
    direction_ = direction == WipeDirection::Random
                     ? WipeDirection{RandomInRange(0, static_cast<int>(WipeDirection::Up))}
                     : direction;
    revealed_ = 0;
    return StatusOk;
}

bool CMoxWipeTransition::WipeStep(CMoxCanvas& target) {
    Reveal(NextStrip(), target);
    return revealed_ == Length();
}

bool CMoxWipeTransition::WipeStepDirty() {
    AddDirty(NextStrip());
    return revealed_ == Length();
}

bool CMoxWipeTransition::WipeDrawClipped(const RECT* clip, CMoxCanvas& target) {
    const RECT band = Band(0, revealed_);
    const RECT area = clip ? Intersection(band, *clip) : band;
    Reveal(area, target);
    return !IsEmpty(area);
}

RECT CMoxWipeTransition::Band(int from, int to) const {
    const RECT rect = GetRect();
    switch (direction_) {
    case WipeDirection::Right:
        return {rect.left + from, rect.top, rect.left + to, rect.bottom};
    case WipeDirection::Left:
        return {rect.right - to, rect.top, rect.right - from, rect.bottom};
    case WipeDirection::Down:
        return {rect.left, rect.top + from, rect.right, rect.top + to};
    case WipeDirection::Up:
        return {rect.left, rect.bottom - to, rect.right, rect.bottom - from};
    default:
        return from < to ? rect : RECT{};
    }
}

int CMoxWipeTransition::Length() const {
    switch (direction_) {
    case WipeDirection::Right:
    case WipeDirection::Left:
        return RectWidth(GetRect());
    case WipeDirection::Down:
    case WipeDirection::Up:
        return RectHeight(GetRect());
    default:
        return 1;
    }
}

RECT CMoxWipeTransition::NextStrip() {
    const int from = revealed_;
    revealed_ += std::min(step_, Length() - from);
    StampStep();
    return Band(from, revealed_);
}
