// A keyboard library that drives nothing, and writes each call as a line of VZ32.LOG beside itself.
// With REFUSING it refuses both opens; with LACKING it lacks one entry point of each kind.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/win32/win32.h"

#define EXPORT extern "C" __declspec(dllexport)

namespace {

#ifdef REFUSING
constexpr BOOL kOpened = FALSE;
#else
constexpr BOOL kOpened = TRUE;
#endif

char logPath[MAX_PATH];

std::string Describe(LPARAM number) {
    return std::to_string(number);
}

std::string Describe(HWND window) {
    return std::to_string(reinterpret_cast<std::uintptr_t>(window));
}

std::string Describe(const RECT* rect) {
    return !rect ? "null"
                 : Describe(rect->left) + ',' + Describe(rect->top) + ',' + Describe(rect->right) +
                       ',' + Describe(rect->bottom);
}

void Log(std::string line, auto... arguments) {
    ((line += ' ' + Describe(arguments)), ...);
    if (std::FILE* file = std::fopen(logPath, "ab")) {
        std::fputs((line + '\n').c_str(), file);
        std::fclose(file);
    }
}

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, void* processIsEnding) {
    if (reason == DLL_PROCESS_ATTACH) {
        GetModuleFileNameA(module, logPath, MAX_PATH);
        std::strcpy(std::strrchr(logPath, '.'), ".LOG");
        Log("load");
    } else if (reason == DLL_PROCESS_DETACH && !processIsEnding) {
        Log("unload");
    }
    return TRUE;
}

EXPORT BOOL WINAPI VantrelOpen(HWND window, UINT message, int* handle) {
    Log(__func__, window, message);
    *handle = 1;
    return kOpened;
}

EXPORT void WINAPI VantrelClose() {
    Log(__func__);
}

EXPORT void WINAPI VantrelLED(int value, int index) {
    Log(__func__, value, index);
}

EXPORT void WINAPI SetClientCoordsAndHWND(int x, int y, HWND window) {
    Log(__func__, x, y, window);
}

EXPORT void WINAPI JoyToMouse(int timer, int pixelsPerSecond, const RECT* bounds) {
    Log(__func__, timer, pixelsPerSecond, bounds);
}

EXPORT void WINAPI JoyToMouseOff() {
    Log(__func__);
}

EXPORT void WINAPI J2M_SetPixelsPerSecond(int pixelsPerSecond) {
    Log(__func__, pixelsPerSecond);
}

EXPORT void WINAPI J2M_SetJoystickMouseTimer(int timer) {
    Log(__func__, timer);
}

EXPORT int WINAPI SetMousePad(LPARAM a, LPARAM b) {
    Log(__func__, a, b);
    return 11;
}

EXPORT int WINAPI GetMousePad(LPARAM a, LPARAM b) {
    Log(__func__, a, b);
    return 12;
}

EXPORT void WINAPI FlushEvents() {
    Log(__func__);
}

EXPORT int WINAPI RegainControl() {
    Log(__func__);
    return 13;
}

EXPORT int WINAPI DisableDangerousKeys() {
    Log(__func__);
    return 14;
}

#ifndef LACKING
EXPORT BOOL WINAPI PelmoOpen(HWND window, UINT message, LPARAM reserved) {
    Log(__func__, window, message, reserved);
    return kOpened;
}

EXPORT void WINAPI J2M_SetClientBounds(const RECT* bounds) {
    Log(__func__, bounds);
}

EXPORT int WINAPI VZ2_KickMe() {
    Log(__func__);
    return 15;
}
#endif
