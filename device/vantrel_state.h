// The last values sent to the keyboard's LEDs and joystick, kept so that they can be sent again.
#pragma once

#include <array>

#include "platform/win32/gdi_types.h"

struct VantrelState {
    // LEDs are numbered from 1.
    static constexpr int kLedCount = 10;
    static constexpr int kAllLeds = 0;
    static constexpr int kMaxLedValue = 2;
    static constexpr int kInitialLedValue = 1;

    VantrelState() { led.fill(kInitialLedValue); }

    // A value or index out of range changes nothing.
    void SetLed(int value, int index);
    // What is not an LED has the initial value.
    int GetLed(int index) const;

    // Null clears them.
    void SetBounds(const RECT* newBounds);

    bool operator==(const VantrelState&) const = default;

    bool joyMouseOn = false;
    HWND hwnd = nullptr;
    int pixelsPerSecond = 0;
    int timer = 0;
    int clientX = 0;
    int clientY = 0;
    bool hasBounds = false;
    RECT bounds{};
    std::array<int, kLedCount + 1> led;
};
