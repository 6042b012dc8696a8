#include "tests/support/framework/app_fixture.h"

#include <algorithm>

#include "tests/support/toolkit/palettes.h"
#include "toolkit/core/res_file.h"

int TestApp::DoMessageBox(const char* text, UINT /*type*/) {
    messageBoxes.emplace_back(text);
    return IDOK;
}

AppFixture::AppFixture(const ApplicationArea& area) : app(area) {
    // Out of the way, so that the real pointer enters no part.
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);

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

void AppFixture::Advance(std::uint32_t milliseconds) {
    while (milliseconds > 0) {
        const std::uint32_t step = std::min<std::uint32_t>(milliseconds, CmfxTicker::kPeriodMs);
        clock.Advance(step);
        milliseconds -= step;
        app.GetTicker().Tick(NowMs());
    }
}

void AppFixture::Pump() {
    MSG message{};
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (!app.PreTranslateMessage(message))
            DispatchMessageA(&message);
    }
}
