#include "tests/support/framework/app_driver.h"

#include <algorithm>

#include "framework/host/app.h"

AppDriver::AppDriver() {
    // Out of the way, so that the real pointer enters no part.
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
}

void AppDriver::Advance(std::uint32_t milliseconds) {
    while (milliseconds > 0) {
        const std::uint32_t step = std::min<std::uint32_t>(milliseconds, CmfxTicker::kPeriodMs);
        clock.Advance(step);
        milliseconds -= step;
        GetMoxApp().GetTicker().Tick(NowMs());
    }
}

void AppDriver::Pump() {
    MSG message{};
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (!GetMoxApp().PreTranslateMessage(message))
            DispatchMessageA(&message);
    }
}
