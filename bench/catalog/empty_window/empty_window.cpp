// The least that a program with a window can be. Like the catalog, it fills the screen.
#include "platform/win32/win32.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE /*previous*/, char* /*arguments*/, int /*show*/) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = instance;
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszClassName = "Empty";
    RegisterClassA(&windowClass);
    CreateWindowA(windowClass.lpszClassName, "", WS_POPUP | WS_VISIBLE, 0, 0,
                  GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), nullptr, nullptr,
                  instance, nullptr);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0)
        DispatchMessageA(&message);
    return 0;
}
