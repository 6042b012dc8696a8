// The device context in which a WM_PAINT handler draws.
#pragma once

#include "platform/win32/pinned.h"
#include "platform/win32/win32.h"

class CPaintDC : Pinned {
public:
    explicit CPaintDC(HWND window) : window_(window) { BeginPaint(window, &paint_); }
    ~CPaintDC() { EndPaint(window_, &paint_); }

    HDC get() const { return paint_.hdc; }

    // The bounds of what needs painting, in client coordinates.
    const RECT& PaintRect() const { return paint_.rcPaint; }

private:
    HWND window_;
    PAINTSTRUCT paint_{};
};
