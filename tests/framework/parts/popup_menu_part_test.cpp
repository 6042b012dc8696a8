#include "framework/parts/popup_menu_part.h"

#include "tests/framework/parts/parts_fixture.h"

namespace {

class PopupMenuPart : public PartsFixture {
protected:
    static constexpr POINT kOnButton{210, 210};
    static constexpr POINT kAway{10, 10};

    PopupMenuPart() {
        LeaveOutMouseEvents();
        for (const UINT id : {PNF_VISIBLE, PNF_SELCHANGING, PNF_SELCHANGED})
            unlogged.push_back({PN_NOTIFY, id});
        info.cell = {100, 20};
        info.listFill = CMoxFill::Solid(kBlue);
        info.selectionFill = CMoxFill::Solid(kRed);
    }

    static POINT OnItem(int index) { return {210, 240 + 20 * index}; }

    // Of its four items, item n sends command 100 + n, and the last one nothing.
    CMoxPopupMenuPart& AddMenu() {
        auto& menu = Add<CMoxPopupMenuPart>(info);
        for (const UINT id : {100, 101, 102})
            menu.AddItem(std::make_unique<CMoxListItem>(), CMoxEvent{PN_COMMAND, id});
        menu.AddItem(std::make_unique<CMoxListItem>(), std::nullopt);
        return menu;
    }

    CMoxPopupMenuInfo info{"Menu", page.get(), RectAt({200, 200}, {120, 30}), {}, {PN_COMMAND, 99}};
};

TEST_F(PopupMenuPart, PutsItsListOnTheSideThatItIsTold) {
    const struct {
        DropDirection direction;
        bool horizontal;
        SIZE minimum;
        RECT list;
        POINT secondItem;
    } cases[] = {
        {DropDirection::Down, false, {}, {0, 30, 100, 110}, {0, 20}},
        {DropDirection::Down, false, {250, 0}, {0, 30, 250, 110}, {0, 20}},
        {DropDirection::Up, false, {0, 90}, {0, -90, 100, 0}, {0, 20}},
        {DropDirection::Left, true, {}, {-400, 0, 0, 20}, {100, 0}},
        {DropDirection::Right, true, {0, 50}, {120, 0, 520, 50}, {100, 0}},
    };
    for (const auto& [direction, horizontal, minimum, rect, secondItem] : cases) {
        info.direction = direction;
        info.horizontal = horizontal;
        info.minimumSize = minimum;
        auto& menu = AddMenu();
        CMoxEvent{PN_BROADCAST, PBC_ACTIVATE}.BroadcastEvent(menu);
        EXPECT_EQ(menu.GetDropDown().GetInfo().rect, rect);
        EXPECT_EQ(menu.GetDropDown().GetItemRect(1), RectAt(secondItem, info.cell));
    }
}

TEST_F(PopupMenuPart, ShowsItsListWhileHeldAndSendsTheChoiceThatItIsReleasedOver) {
    AddMenu();
    ShowPage();
    MoveTo(kOnButton);
    EXPECT_EQ(PixelAt(OnItem(2)), kBlack);
    Press(kOnButton);
    EXPECT_EQ(PixelAt(OnItem(2)), kBlue);
    MoveTo(OnItem(1));
    EXPECT_EQ(PixelAt(OnItem(1)), kRed);
    EXPECT_EQ(PixelAt(OnItem(2)), kBlue);

    MoveTo(kAway);
    EXPECT_EQ(PixelAt(OnItem(2)), kBlack);
    MoveTo(OnItem(2));
    EXPECT_EQ(PixelAt(OnItem(2)), kRed);

    Release(OnItem(2));
    EXPECT_EQ(TakeEvents(), Log{"Menu COMMAND 102"});
    EXPECT_EQ(PixelAt(OnItem(2)), kBlack);
}

TEST_F(PopupMenuPart, SendsNoChoiceWhenReleasedAnywhereElse) {
    AddMenu();
    ShowPage();
    for (const POINT point : {kAway, OnItem(3), kOnButton}) {
        Press(kOnButton);
        MoveTo(OnItem(0));
        Release(point);
    }
    EXPECT_EQ(TakeEvents(), Log{"Menu COMMAND 99"});
    Click(OnItem(0));
    EXPECT_EQ(TakeEvents(), Log{});
}

TEST_F(PopupMenuPart, ClosesItsListAfterAPressWhoseReleaseItNeverSees) {
    AddMenu();
    ShowPage();
    Press(kOnButton);
    SendMessageA(window.Handle(), WM_ACTIVATEAPP, FALSE, 0);
    MoveTo(kAway);
    EXPECT_EQ(PixelAt(OnItem(2)), kBlack);

    Press(kOnButton);
    window.SetPage(nullptr);
    ShowPage();
    EXPECT_EQ(PixelAt(OnItem(2)), kBlack);
}

}  // namespace
