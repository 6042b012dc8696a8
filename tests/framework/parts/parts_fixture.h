// What the tests of the parts share: a page to put them on, and a few colours.
#pragma once

#include "tests/support/framework/page_fixture.h"

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

class PartsFixture : public PageFixture {
protected:
    // Makes the part as a page that knows only the description would.
    template <typename Part>
    Part& Add(const CMoxPartInfo& info) {
        return dynamic_cast<Part&>(page->AddChild(info.CreatePart()));
    }

    void LeaveOutMouseEvents() {
        for (const UINT id : {PNF_ENTER, PNF_LEAVE, PNF_PRESS, PNF_RELEASE, PNF_CLICK, PNF_DBLCLK})
            unlogged.push_back({PN_NOTIFY, id});
    }

    // What the window shows without being asked to paint.
    COLORREF ShownAt(POINT point) const {
        return WindowPixels(window.Handle(), RectAt(point, {1, 1})).front();
    }
};
