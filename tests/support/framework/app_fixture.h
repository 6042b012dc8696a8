// A started application without windows, on resources that the test supplies and a clock that the
// test moves. The ticker ticks only in Advance.
//
//   resources.Add(kResSound, 7, wav);
//   LoadResources();
#pragma once

#include <gmock/gmock.h>

#include "framework/host/app.h"
#include "tests/support/framework/app_driver.h"
#include "tests/support/resource_library.h"

using TestApp = QuietApp<CMoxApp>;

class AppFixture : public testing::Test, protected AppDriver {
protected:
    explicit AppFixture(const ApplicationArea& area = {});
    // A message box that the test has not taken from the log fails it.
    ~AppFixture() override;

    // Makes what has been added so far the program's resources. The palette is there from the
    // start.
    void LoadResources();

    ResourceLibrary resources;
    TestApp app;
};
