#include "device/vantrel_state.h"

#include <algorithm>

void VantrelState::SetLed(int value, int index) {
    if (value < 0 || value > kMaxLedValue || index < 0 || index > kLedCount)
        return;
    if (index == kAllLeds)
        std::fill(led.begin() + 1, led.end(), value);
    else
        led[index] = value;
}

int VantrelState::GetLed(int index) const {
    return index >= 1 && index <= kLedCount ? led[index] : kInitialLedValue;
}

void VantrelState::SetBounds(const RECT* newBounds) {
    hasBounds = newBounds != nullptr;
    bounds = newBounds ? *newBounds : RECT{};
}
