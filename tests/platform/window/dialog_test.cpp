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
    Dialogs() { EXPECT_TRUE(CreatePopup(m_parent, {200, 100, 600, 400})); }

    void Press(UINT key) {
        PostMessageA(GetDlgItem(m_dialog.Handle(), IDC_ANSWER), WM_KEYDOWN, key, 0);
    }

    QuietApp m_app;
    Parent m_parent;
    Dialog m_dialog{IDD_QUESTION, &m_parent};
};

TEST_F(Dialogs, KeepTheirParentDisabledUntilTheyEnd) {
    const struct {
        std::function<void()> action;
        int result;
    } cases[] = {
        {[&] { Press(VK_RETURN); }, IDOK},
        {[&] { Press(VK_ESCAPE); }, IDCANCEL},
        {[&] { SendMessageA(m_dialog.Handle(), WM_CLOSE, 0, 0); }, IDCANCEL},
        {[&] { m_dialog.EndDialog(IDYES); }, IDYES},
        {[&] { m_dialog.DestroyWindow(); }, IDCANCEL},
    };
    for (const auto& row : cases) {
        m_dialog.on[WM_APP] = [&] {
            EXPECT_TRUE(IsWindowVisible(m_dialog.Handle()));
            EXPECT_FALSE(IsWindowEnabled(m_parent.Handle()));
            row.action();
        };
        EXPECT_EQ(m_dialog.DoModal(), row.result);
        EXPECT_EQ(m_dialog.Handle(), nullptr);
        EXPECT_TRUE(IsWindowEnabled(m_parent.Handle()));
    }
}

TEST_F(Dialogs, EndWhenAnotherThreadClosesTheirParent) {
    std::jthread closer;
    m_dialog.on[WM_APP] = [&] {
        closer =
            std::jthread{[parent = m_parent.Handle()] { SendMessageA(parent, WM_CLOSE, 0, 0); }};
    };
    EXPECT_EQ(m_dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(m_parent.Handle(), nullptr);
}

TEST_F(Dialogs, PassAQuitOnToTheLoopOutside) {
    m_dialog.on[WM_APP] = [] { PostQuitMessage(0); };
    EXPECT_EQ(m_dialog.DoModal(), IDCANCEL);
    MSG message{};
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE) && message.message != WM_QUIT)
        DispatchMessageA(&message);
    EXPECT_EQ(message.message, UINT{WM_QUIT});
}

TEST_F(Dialogs, FailWithoutATemplateOrWhenTheirInitialisationThrows) {
    EXPECT_EQ(Dialog(IDD_QUESTION + 1, &m_parent).DoModal(), -1);
    m_dialog.onInit = AfxThrowMemoryException;
    EXPECT_EQ(m_dialog.DoModal(), -1);
    EXPECT_EQ(m_dialog.Handle(), nullptr);
    EXPECT_TRUE(IsWindowEnabled(m_parent.Handle()));
}

TEST_F(Dialogs, PassOnlyMenuCommandsToTheParentAndThenTheApplication) {
    m_dialog.on[WM_APP] = [&] {
        for (const UINT id : {0x7FFF, 0x8000, 0xEFFF, 0xF000})
            EXPECT_FALSE(m_dialog.OnCmdMsg({id}));
        EXPECT_FALSE(m_dialog.OnCmdMsg({0x8001, EN_CHANGE}));
        EXPECT_TRUE(m_dialog.OnCmdMsg({ID_APP_EXIT}));
        m_dialog.EndDialog(IDOK);
    };
    m_dialog.DoModal();
    EXPECT_THAT(m_parent.offered, ElementsAre(0x8000, 0xEFFF, ID_APP_EXIT));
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
        MoveWindow(m_parent.Handle(), row.parent.left, row.parent.top, RectWidth(row.parent),
                   RectHeight(row.parent), FALSE);
        ShowWindow(m_parent.Handle(), row.show);
        Dialog dialog{empty.header};
        dialog.onInit = [&] {
            MoveWindow(dialog.Handle(), 0, 0, 200, 100, FALSE);
            dialog.CenterWindow();
            EXPECT_EQ(WindowBounds(dialog), RectAt(row.origin, {200, 100}));
            dialog.EndDialog(IDNO);
        };
        EXPECT_EQ(dialog.DoModal(&m_parent), IDNO);
    }
}

}  // namespace
