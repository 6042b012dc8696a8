#include "tests/support/e2e/desktop.h"

#include "tests/support/waiting.h"

// GetWindowText does not ask a control of another program.
std::string TextOf(HWND window) {
    std::string text(SendMessageA(window, WM_GETTEXTLENGTH, 0, 0) + 1, '\0');
    text.resize(
        SendMessageA(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data())));
    return text;
}

std::string TextsIn(HWND dialog) {
    std::string texts;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        texts += TextOf(child) + '\n';
    return texts;
}

RECT BoundsOf(HWND window) {
    RECT bounds{};
    GetWindowRect(window, &bounds);
    return bounds;
}

RECT ClientBoundsOf(HWND window) {
    RECT client{};
    POINT origin{};
    GetClientRect(window, &client);
    ClientToScreen(window, &origin);
    return Moved(client, origin.x, origin.y);
}

bool WaitUntilGone(HWND window) {
    return WaitUntil([window] { return !IsWindow(window); });
}
