// A real page window on the screen, and an empty page named "Page" to build on. The mouse is sent
// as messages, and pixels are read back from the window.
//
//   page->AddChild<CMoxButtonPart>(CMoxButtonInfo{"Ok", page.get(), {0, 0, 40, 20}});
//   ShowPage();
//   Click({5, 5});
//   EXPECT_EQ(TakeEvents(), (Log{"Ok ENTER", "Ok PRESS", "Ok RELEASE", "Ok CLICK"}));
#pragma once

#include <memory>
#include <vector>

#include "framework/host/window.h"
#include "tests/support/framework/app_fixture.h"
#include "tests/support/framework/probe.h"

// The colours of a rectangle of a window's client area, row by row.
std::vector<COLORREF> WindowPixels(HWND window, const RECT& rect);

class PageFixture : public AppFixture {
protected:
    PageFixture();

    // A page that logs the events which reach it, each as its source's name and its own.
    std::unique_ptr<Probe<CMoxPage>> MakePage(const std::string& name, const CMoxFill& fill = {});

    // Shows `page`, and empties the log.
    void ShowPage();

    // Returns the log and empties it.
    Log TakeEvents();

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

    Log events;
    // Events that stay out of the log.
    std::vector<CMoxEvent> unlogged{{PN_NOTIFY, PNF_MOUSEMOVE}};
    // The ids of the commands that have left the page window and reached the main window.
    std::vector<UINT> commands;

    std::unique_ptr<Probe<CMoxPage>> page;
    CMoxWindow window;

private:
    void MoveIfElsewhere(POINT point);

    std::optional<POINT> pointer_;
};
