// The device context in which a WM_PAINT handler draws.
#pragma once

#include "platform/win32/pinned.h"
#include "platform/win32/win32.h"

class CPaintDC : Pinned {
public:
    explicit CPaintDC(HWND window) : m_window(window) { BeginPaint(window, &m_paint); }
    ~CPaintDC() { EndPaint(m_window, &m_paint); }

    HDC get() const { return m_paint.hdc; }

    // The bounds of what needs painting, in client coordinates.
    const RECT& PaintRect() const { return m_paint.rcPaint; }

private:
    HWND m_window;
    PAINTSTRUCT m_paint{};
};
