#include "tests/support/framework/app_fixture.h"

#include "tests/support/toolkit/palettes.h"
#include "toolkit/core/res_file.h"

AppFixture::AppFixture(const ApplicationArea& area) : app(area) {
    resources.Add(kResPalette, CMoxMedia::kPaletteId, RiffPalette());
    app.SetResourceHandle(resources.Load());
    EXPECT_TRUE(app.InitInstance());
    app.GetTicker().Enable(false);
}

AppFixture::~AppFixture() {
    app.Terminate();
    EXPECT_EQ(app.messageBoxes, Log{});
}

void AppFixture::LoadResources() {
    app.SetResourceHandle(resources.Load());
    GetCurrentResFile()->SetModule(app.GetResourceHandle());
}
