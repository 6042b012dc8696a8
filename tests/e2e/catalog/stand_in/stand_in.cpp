// Stands in for a title or an uninstaller. It has one window, which is hidden until a test shows it
// and whose caption tells how the program was started. It ends when that window is closed.
#include <filesystem>
#include <string>

#include "platform/win32/win32.h"

namespace {

LRESULT CALLBACK StandInProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY)
        PostQuitMessage(0);
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE /*previous*/, char* arguments, int /*show*/) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = StandInProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = "StandIn";
    RegisterClassA(&windowClass);

    const std::string caption = "Started in " +
                                std::filesystem::current_path().filename().string() + " with [" +
                                arguments + "]";
    CreateWindowA(windowClass.lpszClassName, caption.c_str(), WS_POPUP, 0, 0, 100, 100, nullptr,
                  nullptr, instance, nullptr);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0)
        DispatchMessageA(&message);
    return 0;
}
