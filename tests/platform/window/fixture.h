// An application whose message boxes are only noted, and windows whose behaviour a test supplies.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/window/exceptions.h"
#include "platform/window/win_app.h"
#include "platform/window/wnd.h"
#include "tests/platform/window/ids.h"
#include "tests/support/printers.h"
#include "tests/support/waiting.h"

using testing::ElementsAre;
using Log = std::vector<std::string>;

class QuietApp : public CWinApp {
public:
    int DoMessageBox(const char* text, UINT /*type*/) override {
        boxes.emplace_back(text);
        PumpMessages();
        return IDOK;
    }

    Log boxes;
};

// Does what `on` holds for a message, in place of the class's own handling.
template <typename Window>
class Scripted : public Window {
public:
    using Window::Default;
    using Window::Window;

    std::map<UINT, std::function<void()>> on;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (!on.contains(message))
            return Window::WindowProc(message, wParam, lParam);
        // A copy, since the action may delete the window.
        const std::function<void()> action = on[message];
        action();
        return 0;
    }
};

inline bool CreatePopup(CWnd& window, const RECT& bounds = {0, 0, 100, 100}) {
    CREATESTRUCTA cs{};
    cs.style = static_cast<LONG>(WS_POPUP | WS_VISIBLE);
    cs.x = bounds.left;
    cs.y = bounds.top;
    cs.cx = RectWidth(bounds);
    cs.cy = RectHeight(bounds);
    return window.CreateEx(cs);
}

inline RECT WindowBounds(const CWnd& window) {
    RECT bounds{};
    GetWindowRect(window.Handle(), &bounds);
    return bounds;
}
