#include "framework/parts/button_part.h"

#include "framework/parts/button_group_part.h"
#include "framework/parts/cel_button_part.h"
#include "tests/framework/parts/parts_fixture.h"
#include "tests/support/gdi_leak_check.h"
#include "tests/support/toolkit/cel_resources.h"

namespace {

constexpr POINT kAway{300, 300};

class ButtonPart : public PartsFixture {
protected:
    static constexpr RECT kRect{10, 10, 90, 40};
    static constexpr POINT kOver{20, 20};

    ButtonPart() { LeaveOutMouseEvents(); }

    CMoxButtonPart& AddButton(ButtonKind kind) {
        CMoxButtonInfo info{"Ok", page.get(), kRect, {PN_COMMAND, 42}};
        info.kind = kind;
        return Add<CMoxButtonPart>(info);
    }

    // The shadow is outermost only in the look of a button that is down.
    bool ShownDown() const { return ShownAt({10, 10}) == GetSysColor(COLOR_BTNSHADOW); }
};

TEST_F(ButtonPart, AnswersTwoClicksAsItsKindSays) {
    const struct {
        ButtonKind kind;
        Log events;
        bool checked;
    } cases[] = {
        {ButtonKind::Push, {"Ok COMMAND 42", "Ok COMMAND 42"}, false},
        {ButtonKind::Toggle,
         {"Ok STATECHANGING", "Ok STATECHANGED", "Ok STATECHANGING", "Ok STATECHANGED"},
         false},
        {ButtonKind::Radio, {"Ok STATECHANGING", "Ok STATECHANGED"}, true},
    };
    for (const auto& [kind, expected, checked] : cases) {
        page = MakePage("Page");
        auto& button = AddButton(kind);
        button.AddChild<CMoxButtonPart>(CMoxButtonInfo{"Child", &button, {50, 0, 60, 10}});
        ShowPage();
        Click(kOver);
        Click(kOver);
        EXPECT_EQ(TakeEvents(), expected);
        Click({65, 15});
        EXPECT_EQ(TakeEvents(), Log{"Child ID 0"});
        EXPECT_EQ(button.IsChecked(), checked);
    }
}

TEST_F(ButtonPart, DrawsItsEdgesAndCaptionInTheSystemColours) {
    auto& button = AddButton(ButtonKind::Toggle);
    ShowPage();
    const auto diagonal = [&] {
        std::vector<COLORREF> pixels;
        for (const POINT at : {POINT{10, 10}, {11, 11}, {12, 12}, {87, 37}, {88, 38}, {89, 39}})
            pixels.push_back(PixelAt(at));
        return pixels;
    };
    const COLORREF frame = GetSysColor(COLOR_WINDOWFRAME);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
    EXPECT_EQ(diagonal(), (std::vector{face, light, face, face, shadow, frame}));
    const RECT captionRect = Inflated(kRect, -4, -4);
    const std::vector<COLORREF> caption = PixelsIn(captionRect);
    EXPECT_THAT(caption, testing::Contains(kBlack));

    button.SetState(true);
    EXPECT_EQ(diagonal(), (std::vector{shadow, frame, face, face, face, light}));
    EXPECT_TRUE(PixelsIn(Moved(captionRect, 1, 1)) == caption);
}

TEST_F(ButtonPart, FollowsTheMouseWithoutWaitingForAPaint) {
    AddButton(ButtonKind::Push);
    ShowPage();
    Press(kOver);
    EXPECT_TRUE(ShownDown());
    MoveTo(kAway);
    EXPECT_FALSE(ShownDown());
    MoveTo(kOver);
    EXPECT_TRUE(ShownDown());
    Release(kOver);
    EXPECT_FALSE(ShownDown());
}

TEST_F(ButtonPart, StaysDownBetweenTheReleaseAndTheClickThatChecksIt) {
    AddButton(ButtonKind::Radio);
    ShowPage();
    Click(kOver);
    EXPECT_TRUE(ShownDown());
}

TEST_F(ButtonPart, MayBeDeletedByAHandlerOfItsEvents) {
    for (const CMoxEvent fatal : {CMoxEvent{PN_COMMAND, 42}, {PN_NOTIFY, PNF_STATECHANGING}}) {
        page = MakePage("Page");
        AddButton(fatal.code == PN_COMMAND ? ButtonKind::Push : ButtonKind::Toggle);
        ShowPage();
        page->onEvent = [&](const CMoxEventContext& context) {
            if (context.event == fatal)
                page.reset();
        };
        Click(kOver);
        EXPECT_EQ(page, nullptr);
    }
}

// Five cels in one row of six pixels. Cel n has only its pixel n: the normal one red, the checked
// one green, the hot one blue, the pressed one yellow and the overlay red again.
class CelButtonPart : public PartsFixture {
protected:
    static constexpr int kFirstCel = 10;
    static constexpr int kUnmaskedCel = 20;
    static constexpr int kPixels = 6;

    CelButtonPart() {
        for (int n = 0; n < 5; ++n) {
            std::string image(kPixels, 'W');
            std::string mask(kPixels, 'W');
            image[n] = "RGBYR"[n];
            mask[n] = 'K';
            AddCel(resources, kFirstCel + n, {.image = DibOf({image}), .mask = {mask}});
        }
        AddCel(resources, kUnmaskedCel, {.image = DibOf({"RR"})});
        LoadResources();
    }

    CMoxCelButtonInfo Describe(unsigned celMask, HitMode hitMode) {
        page = MakePage("Page");
        CMoxCelButtonInfo info{"Ok", page.get(), RectAt({10, 10}, {kPixels + 1, 1}), {kFirstCel}};
        info.celMask = celMask;
        info.hitMode = hitMode;
        return info;
    }

    CMoxCelButtonPart& ShowButton(const CMoxCelButtonInfo& info) {
        auto& button = Add<CMoxCelButtonPart>(info);
        ShowPage();
        return button;
    }

    // The numbers of the pixels for which the test holds.
    static std::string PixelsWhere(const std::function<bool(POINT)>& test) {
        std::string numbers;
        for (int n = 0; n < kPixels + 2; ++n)
            numbers += test({10 + n, 10}) ? std::to_string(n) : "";
        return numbers;
    }

    std::string Drawn() {
        return PixelsWhere([&](POINT point) { return PixelAt(point) != kBlack; });
    }

    static std::string Hit(const CMoxPart& part) {
        return PixelsWhere([&](POINT point) { return part.PtInPart(point); });
    }
};

TEST_F(CelButtonPart, DrawsTheCelOfItsStateOrTheOneThatStandsInForIt) {
    // Away, hot and pressed, and then the same when checked.
    const struct {
        unsigned celMask;
        Log drawn;
    } cases[] = {
        {0b11111, {"0", "24", "34", "1", "34", "34"}},
        {0b00101, {"0", "2", "0", "0", "0", "0"}},
        {0b00011, {"0", "0", "1", "1", "1", "1"}},
        {0, {"", "", "", "", "", ""}},
    };
    for (const auto& [celMask, expected] : cases) {
        auto& button = ShowButton(Describe(celMask, HitMode::Rectangle));
        Log drawn;
        for (const bool checked : {false, true}) {
            button.SetState(checked);
            drawn.push_back(Drawn());
            MoveTo({15, 10});
            drawn.push_back(Drawn());
            Press({15, 10});
            drawn.push_back(Drawn());
            Release(kAway);
        }
        EXPECT_EQ(drawn, expected) << celMask;
    }
}

TEST_F(CelButtonPart, IsHitWhereItsModeSays) {
    const struct {
        HitMode mode;
        unsigned celMask;
        const char* hit;
    } cases[] = {
        {HitMode::Rectangle, 0b11111, "0123456"},
        {HitMode::StateCel, 0b11111, "1"},
        {HitMode::StateCel, 0, "0123456"},
        {HitMode::NormalCel, 0b11111, "0"},
        {HitMode::CheckedCel, 0b11111, "1"},
        {HitMode::CheckedCel, 0b11101, "0"},
        {HitMode::HotCel, 0b11111, "2"},
        {HitMode::HotCel, 0b11011, "0"},
        {HitMode::PressedCel, 0b11111, "3"},
        {HitMode::PressedCel, 0b10111, "1"},
        {HitMode::PressedCel, 0b10101, "0"},
        {HitMode::AnyCel, 0b11111, "0123"},
        {HitMode::AnyCel, 0, ""},
        {HitMode::MaskBitmap, 0b11111, "4"},
    };
    for (const auto& [mode, celMask, hit] : cases) {
        CMoxCelButtonInfo info = Describe(celMask, mode);
        info.maskBitmap = {kFirstCel + 4 + kTestMaskOffset};
        auto& button = ShowButton(info);
        button.SetState(true);
        EXPECT_EQ(Hit(button), hit) << static_cast<int>(mode) << " with " << celMask;
    }
}

TEST_F(CelButtonPart, MakesDoWithoutAMaskOrACel) {
    for (const CMoxResRef missing : {CMoxResRef{99}, {kFirstCel + kTestMaskOffset, 3}}) {
        CMoxCelButtonInfo info = Describe(0b11111, HitMode::MaskBitmap);
        info.maskBitmap = missing;
        EXPECT_EQ(Hit(ShowButton(info)), "");
    }

    CMoxCelButtonInfo unmasked = Describe(0b11111, HitMode::StateCel);
    unmasked.firstCel = {kUnmaskedCel};
    EXPECT_EQ(Hit(ShowButton(unmasked)), "0123456");

    CMoxCelButtonInfo plain = Describe(0b11111, HitMode::StateCel);
    plain.firstCel = {};
    plain.rect = {10, 10, 90, 40};
    ShowButton(plain);
    EXPECT_EQ(PixelAt({13, 13}), GetSysColor(COLOR_BTNFACE));
}

TEST_F(CelButtonPart, DrawsAndErasesACelThatIsLargerThanItself) {
    CMoxCelButtonInfo info = Describe(0b11111, HitMode::Rectangle);
    info.rect = RectAt({10, 10}, {1, 1});
    ShowButton(info);
    MoveTo({10, 10});
    EXPECT_EQ(Drawn(), "24");
    MoveTo(kAway);
    EXPECT_EQ(Drawn(), "0");
}

TEST_F(CelButtonPart, HoldsItsBitmapsOnlyWhileItsPageIsShown) {
    CMoxCelButtonInfo info = Describe(0b11111, HitMode::MaskBitmap);
    info.maskBitmap = {kFirstCel + kTestMaskOffset};
    const auto& button = ShowButton(info);
    window.SetPage(nullptr);
    EXPECT_EQ(button.GetStateCel(), nullptr);
    EXPECT_EQ(Hit(button), "");

    const GdiLeakCheck leaks;
    ShowPage();
    EXPECT_EQ(Hit(button), "0");
    page.reset();
}

class ButtonGroupPart : public PartsFixture {
protected:
    ButtonGroupPart() {
        LeaveOutMouseEvents();
        for (const int n : {0, 1, 2}) {
            CMoxButtonInfo info{std::to_string(n), nullptr, RectAt({20 * n, 0}, {10, 10})};
            info.mouseMode = MouseMode::Plain;
            group.AddButton(info);
        }
        ShowPage();
    }

    std::vector<bool> Checked() const {
        return {group.GetButton(0)->IsChecked(), group.GetButton(1)->IsChecked(),
                group.GetButton(2)->IsChecked()};
    }

    CMoxButtonGroupPart& group =
        Add<CMoxButtonGroupPart>(CMoxButtonGroupInfo{"Group", page.get(), {100, 0, 200, 50}});
};

TEST_F(ButtonGroupPart, KeepsOnlyTheClickedButtonChecked) {
    Click({105, 5});
    TakeEvents();
    Click({145, 5});
    EXPECT_EQ(TakeEvents(), (Log{"2 STATECHANGING", "0 STATECHANGING", "0 STATECHANGED",
                                 "Group GROUPSELECT", "2 STATECHANGED"}));
    EXPECT_EQ(Checked(), (std::vector{false, false, true}));
    EXPECT_EQ(group.GetSelectedButton(), group.GetButton(2));

    Click({145, 5});
    EXPECT_EQ(TakeEvents(), Log{});
    EXPECT_EQ(page->PartFromPoint({115, 5}), page.get());
}

TEST_F(ButtonGroupPart, IsSelectedAndClearedFromCode) {
    group.ClearSelection();
    EXPECT_EQ(group.GetSelectedButton(), nullptr);
    EXPECT_EQ(TakeEvents(), Log{});

    group.GetButton(0)->SetState(true);
    TakeEvents();
    group.ClearSelection();
    EXPECT_EQ(TakeEvents(), (Log{"0 STATECHANGING", "0 STATECHANGED", "Group GROUPSELECT"}));
    EXPECT_EQ(group.GetSelection(), CMoxButtonGroupPart::kNoButton);

    group.GetButton(2)->SetState(true);
    TakeEvents();
    group.SelectButton(1);
    group.SelectButton(1);
    EXPECT_EQ(TakeEvents(), (Log{"2 STATECHANGING", "2 STATECHANGED", "Group GROUPSELECT"}));
    EXPECT_EQ(Checked(), (std::vector{false, false, false}));

    group.AddChild<CMoxButtonPart>(CMoxButtonInfo{"Stranger", &group, {}}).SetState(true);
    EXPECT_EQ(group.GetSelection(), 1);
}

}  // namespace
