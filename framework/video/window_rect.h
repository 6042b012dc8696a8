// A window's rectangle, or that of its client area, in the coordinates that the caller needs.
#pragma once

#include "platform/win32/win32.h"

class CWnd;

enum class RectKind {
    Client,
    ClientOnScreen,
    WindowOnScreen,
    WindowInClient,  // relative to the window's own client area
    WindowInParent,  // relative to the parent's client area; without a parent, to the screen
};

// Empty when the object has no window.
RECT GetWindowRectKind(const CWnd& window, RectKind kind);
