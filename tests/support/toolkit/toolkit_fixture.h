// What the toolkit needs around it: a current port, and a current resource module, which the test
// fills. A test that leaves a GDI object behind fails.
//
//   resources.Add(kResPalette, 101, RiffPalette());
//   LoadResources();
#pragma once

#include <gtest/gtest.h>

#include "tests/support/gdi_leak_check.h"
#include "tests/support/resource_library.h"
#include "toolkit/core/resource_types.h"

class ToolkitFixture : public testing::Test {
    GdiLeakCheck m_leakCheck;

protected:
    ToolkitFixture();
    ~ToolkitFixture() override;

    // Makes what has been added so far the current module, in place of the one loaded before. Until
    // the first call that is the test program itself.
    HMODULE LoadResources();

    ResourceLibrary resources;
};
