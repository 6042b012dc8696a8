#include "tests/support/toolkit/toolkit_fixture.h"

#include "toolkit/core/port.h"
#include "toolkit/core/res_file.h"

ToolkitFixture::ToolkitFixture() {
    EXPECT_EQ(CreateCurrentPort(), StatusOk);
    EXPECT_EQ(CreateCurrentResFile(GetModuleHandleA(nullptr)), StatusOk);
}

ToolkitFixture::~ToolkitFixture() {
    DeleteCurrentResFile();
    DeleteCurrentPort();
}

HMODULE ToolkitFixture::LoadResources() {
    const HMODULE module = resources.Load();
    GetCurrentResFile()->SetModule(module);
    return module;
}
