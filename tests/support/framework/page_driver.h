// Works a page window as a user would: the mouse is sent as messages, and pixels are read back from
// the window.
#pragma once

#include <optional>
#include <vector>

#include "framework/host/window.h"

// The colours of a rectangle of a window's client area, row by row.
std::vector<COLORREF> WindowPixels(HWND window, const RECT& rect);

class PageDriver {
public:
    virtual ~PageDriver() = default;

protected:
    // As Windows does, these announce a new position with a move before a button's message.
    void MoveTo(POINT point);
    void Press(POINT point);
    void Release(POINT point);
    void Click(POINT point);
    void DoubleClick(POINT point);
    void SendMouse(UINT message, POINT point);

    // These let the window paint what is pending, and no more.
    COLORREF PixelAt(POINT point);
    std::vector<COLORREF> PixelsIn(const RECT& rect);
    // Whether the window looks as it would after a repaint of everything, which follows.
    bool MatchesFullRepaint();

private:
    virtual CMoxWindow& DrivenWindow() = 0;
    void MoveIfElsewhere(POINT point);

    std::optional<POINT> m_pointer;
};
