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
#include "tests/support/framework/page_driver.h"
#include "tests/support/framework/probe.h"

class PageFixture : public AppFixture, protected PageDriver {
protected:
    PageFixture();

    // A page that logs the events which reach it, each as its source's name and its own.
    std::unique_ptr<Probe<CMoxPage>> MakePage(const std::string& name, const CMoxFill& fill = {});

    // Shows `page`, and empties the log.
    void ShowPage();

    // Returns the log and empties it.
    Log TakeEvents();

    Log events;
    // Events that stay out of the log.
    std::vector<CMoxEvent> unlogged{{PN_NOTIFY, PNF_MOUSEMOVE}};
    // The ids of the commands that have left the page window and reached the main window.
    std::vector<UINT> commands;

    std::unique_ptr<Probe<CMoxPage>> page;
    CMoxWindow window;

private:
    CMoxWindow& DrivenWindow() override { return window; }
};
