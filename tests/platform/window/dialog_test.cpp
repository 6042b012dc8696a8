#include "platform/window/dialog.h"

#include <thread>

#include "tests/platform/window/fixture.h"

namespace {

// Once it is running, it gets a WM_APP.
class Dialog : public Scripted<CDialog> {
public:
    using Scripted::Scripted;

    std::function<void()> onInit = [] {};

protected:
    bool OnInitDialog() override {
        onInit();
        return PostMessageA(Handle(), WM_APP, 0, 0);
    }
};

class Parent : public CWnd {
public:
    bool OnCmdMsg(const Command& command) override {
        offered.push_back(command.id);
        return false;
    }

    std::vector<UINT> offered;
};

class Dialogs : public testing::Test {
protected:
    Dialogs() { EXPECT_TRUE(CreatePopup(parent_, {200, 100, 600, 400})); }

    void Press(UINT key) {
        PostMessageA(GetDlgItem(dialog_.Handle(), IDC_ANSWER), WM_KEYDOWN, key, 0);
    }

    QuietApp app_;
    Parent parent_;
    Dialog dialog_{IDD_QUESTION, &parent_};
};

TEST_F(Dialogs, KeepTheirParentDisabledUntilTheyEnd) {
    const struct {
        std::function<void()> action;
        int result;
    } cases[] = {
        {[&] { Press(VK_RETURN); }, IDOK},
        {[&] { Press(VK_ESCAPE); }, IDCANCEL},
        {[&] { SendMessageA(dialog_.Handle(), WM_CLOSE, 0, 0); }, IDCANCEL},
        {[&] { dialog_.EndDialog(IDYES); }, IDYES},
        {[&] { dialog_.DestroyWindow(); }, IDCANCEL},
    };
    for (const auto& row : cases) {
        dialog_.on[WM_APP] = [&] {
            EXPECT_TRUE(IsWindowVisible(dialog_.Handle()));
            EXPECT_FALSE(IsWindowEnabled(parent_.Handle()));
            row.action();
        };
        EXPECT_EQ(dialog_.DoModal(), row.result);
        EXPECT_EQ(dialog_.Handle(), nullptr);
        EXPECT_TRUE(IsWindowEnabled(parent_.Handle()));
    }
}

TEST_F(Dialogs, EndWhenAnotherThreadClosesTheirParent) {
    std::jthread closer;
    dialog_.on[WM_APP] = [&] {
        closer =
            std::jthread{[parent = parent_.Handle()] { SendMessageA(parent, WM_CLOSE, 0, 0); }};
    };
    EXPECT_EQ(dialog_.DoModal(), IDCANCEL);
    EXPECT_EQ(parent_.Handle(), nullptr);
}

TEST_F(Dialogs, PassAQuitOnToTheLoopOutside) {
    dialog_.on[WM_APP] = [] { PostQuitMessage(0); };
    EXPECT_EQ(dialog_.DoModal(), IDCANCEL);
    MSG message{};
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE) && message.message != WM_QUIT)
        DispatchMessageA(&message);
    EXPECT_EQ(message.message, UINT{WM_QUIT});
}

TEST_F(Dialogs, FailWithoutATemplateOrWhenTheirInitialisationThrows) {
    EXPECT_EQ(Dialog(IDD_QUESTION + 1, &parent_).DoModal(), -1);
    dialog_.onInit = AfxThrowMemoryException;
    EXPECT_EQ(dialog_.DoModal(), -1);
    EXPECT_EQ(dialog_.Handle(), nullptr);
    EXPECT_TRUE(IsWindowEnabled(parent_.Handle()));
}

TEST_F(Dialogs, PassOnlyMenuCommandsToTheParentAndThenTheApplication) {
    dialog_.on[WM_APP] = [&] {
        for (const UINT id : {0x7FFF, 0x8000, 0xEFFF, 0xF000})
            EXPECT_FALSE(dialog_.OnCmdMsg({id}));
        EXPECT_FALSE(dialog_.OnCmdMsg({0x8001, EN_CHANGE}));
        EXPECT_TRUE(dialog_.OnCmdMsg({ID_APP_EXIT}));
        dialog_.EndDialog(IDOK);
    };
    dialog_.DoModal();
    EXPECT_THAT(parent_.offered, ElementsAre(0x8000, 0xEFFF, ID_APP_EXIT));
}

TEST_F(Dialogs, FromMemoryAreCentredOnAVisibleParentAndKeptOnTheScreen) {
    const struct alignas(DWORD) {
        DLGTEMPLATE header;
        WORD menu, windowClass, title;
    } empty{};
    const struct {
        RECT parent;
        int show;
        POINT origin;
    } cases[] = {
        {{200, 100, 600, 400}, SW_SHOW, {300, 200}},
        {{0, 700, 50, 760}, SW_SHOW, {0, 668}},
        {{200, 100, 600, 400}, SW_HIDE, {412, 334}},
    };
    for (const auto& row : cases) {
        MoveWindow(parent_.Handle(), row.parent.left, row.parent.top, RectWidth(row.parent),
                   RectHeight(row.parent), FALSE);
        ShowWindow(parent_.Handle(), row.show);
        Dialog dialog{empty.header};
        dialog.onInit = [&] {
            MoveWindow(dialog.Handle(), 0, 0, 200, 100, FALSE);
            dialog.CenterWindow();
            EXPECT_EQ(WindowBounds(dialog), RectAt(row.origin, {200, 100}));
            dialog.EndDialog(IDNO);
        };
        EXPECT_EQ(dialog.DoModal(&parent_), IDNO);
    }
}

}  // namespace
