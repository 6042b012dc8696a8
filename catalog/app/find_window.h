// Finds the main window of another program.
#pragma once

#include <string>

#include "platform/win32/win32.h"

// The first top-level window, visible or not, of this class and with this text in its caption. Case
// counts, and so do only the first 79 characters of a window's names. An empty text matches any
// window, but with both empty there is nothing to look for. Null when none is found.
HWND FindWindowByClassAndCaption(const std::string& windowClass, const std::string& caption);
