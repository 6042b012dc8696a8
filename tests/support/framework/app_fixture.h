// A started application without windows, on resources that the test supplies and a clock that the
// test moves. The ticker ticks only in Advance.
//
//   resources.Add(kResSound, 7, wav);
//   LoadResources();
#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "framework/host/app.h"
#include "tests/support/manual_clock.h"
#include "tests/support/resource_library.h"

using Log = std::vector<std::string>;

// Notes its message boxes in place of showing them.
class TestApp : public CMoxApp {
public:
    using CMoxApp::CMoxApp;

    int DoMessageBox(const char* text, UINT type) override;

    Log messageBoxes;
};

class AppFixture : public testing::Test {
protected:
    explicit AppFixture(const ApplicationArea& area = {});
    // A message box that the test has not taken from the log fails it.
    ~AppFixture() override;

    // Makes what has been added so far the program's resources. The palette is there from the
    // start.
    void LoadResources();

    // Moves the clock on, with a tick every 50 ms.
    void Advance(std::uint32_t milliseconds);

    // Delivers the waiting messages as the application's pump does.
    void Pump();

    ManualClock clock;
    ResourceLibrary resources;
    TestApp app;
};
