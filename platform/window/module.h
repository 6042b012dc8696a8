// The running program's own file and its resources.
#pragma once

#include <string>

#include "platform/win32/win32.h"

inline HINSTANCE AfxGetInstanceHandle() {
    return GetModuleHandleA(nullptr);
}

// Where resources are loaded from: the program's own file, unless the application says otherwise.
HINSTANCE AfxGetResourceHandle();

// The full path of the program's file, without its extension.
std::string GetExePathWithoutExtension();

// The name of the program's file, without folder and extension.
std::string GetExeName();

// Empty when the string table has no such string.
std::string LoadResourceString(UINT id);
