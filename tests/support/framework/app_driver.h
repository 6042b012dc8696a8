// Runs the current application by hand: its clock, its ticker and its message pump.
#pragma once

#include <string>
#include <vector>

#include "platform/win32/win32.h"
#include "tests/support/manual_clock.h"

using Log = std::vector<std::string>;

// An application that notes its message boxes in place of showing them.
template <typename App>
class QuietApp : public App {
public:
    using App::App;

    int DoMessageBox(const char* text, UINT /*type*/) override {
        messageBoxes.emplace_back(text);
        return IDOK;
    }

    Log messageBoxes;
};

class AppDriver {
protected:
    AppDriver();

    // Moves the clock on, with a tick every 50 ms.
    void Advance(std::uint32_t milliseconds);

    // Delivers the waiting messages as the application's pump does.
    static void Pump();

    ManualClock clock;
};
