#include "tests/support/waiting.h"

#include "platform/win32/win32.h"

void PumpMessages() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

bool WaitUntil(const std::function<bool()>& condition) {
    constexpr ULONGLONG kPatienceMs = 30'000;
    constexpr DWORD kPollMs = 5;
    const ULONGLONG start = GetTickCount64();
    for (;;) {
        PumpMessages();
        if (condition())
            return true;
        if (GetTickCount64() - start > kPatienceMs)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, kPollMs, QS_ALLINPUT);
    }
}
