// The window classes of the frame and the view, which erase with the application's background.
#pragma once

#include "platform/win32/win32.h"

// Replaces the class that a window is about to be created with by a copy of it under this name,
// which is registered on first use. False when the class to copy does not exist.
bool UseBackgroundClass(CREATESTRUCTA& cs, const char* name);
