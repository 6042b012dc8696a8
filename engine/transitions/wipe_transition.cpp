#include "engine/transitions/wipe_transition.h"

#include <algorithm>

#include "engine/core/random.h"

Status CMoxWipeTransition::SetupWipe(const TransitionSetup& setup, int step,
                                     WipeDirection direction) {
    if (const Status status = Setup(setup); Failed(status))
        return status;
    m_step = std::max(step, 1);
    m_direction = direction == WipeDirection::Random
                      ? WipeDirection{RandomInRange(0, static_cast<int>(WipeDirection::Up))}
                      : direction;
    m_revealed = 0;
    return StatusOk;
}

bool CMoxWipeTransition::WipeStep(CMoxCanvas& target) {
    Reveal(NextStrip(), target);
    return m_revealed == Length();
}

bool CMoxWipeTransition::WipeStepDirty() {
    AddDirty(NextStrip());
    return m_revealed == Length();
}

bool CMoxWipeTransition::WipeDrawClipped(const RECT* clip, CMoxCanvas& target) {
    const RECT band = Band(0, m_revealed);
    const RECT area = clip ? Intersection(band, *clip) : band;
    Reveal(area, target);
    return !IsEmpty(area);
}

RECT CMoxWipeTransition::Band(int from, int to) const {
    const RECT rect = GetRect();
    switch (m_direction) {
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
    switch (m_direction) {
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
    const int from = m_revealed;
    m_revealed += std::min(m_step, Length() - from);
    StampStep();
    return Band(from, m_revealed);
}
