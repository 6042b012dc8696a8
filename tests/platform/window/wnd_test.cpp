#include "platform/window/wait_cursor.h"
#include "tests/platform/window/fixture.h"

namespace {

using Window = Scripted<CWnd>;

TEST(Wnd, TheObjectAndItsWindowMayGoInEitherOrder) {
    auto window = std::make_unique<Window>();
    ASSERT_TRUE(CreatePopup(*window));
    HWND handle = window->Handle();
    EXPECT_EQ(CWnd::FromHandle(handle), window.get());
    EXPECT_FALSE(CreatePopup(*window)) << "it has a window already";

    DestroyWindow(handle);
    EXPECT_EQ(window->Handle(), nullptr);
    EXPECT_EQ(CWnd::FromHandle(handle), nullptr);

    ASSERT_TRUE(CreatePopup(*window));
    handle = window->Handle();
    window.reset();
    EXPECT_FALSE(IsWindow(handle));
    EXPECT_EQ(CWnd::FromHandle(handle), nullptr);
}

TEST(Wnd, AHandlerMayDeleteItsOwnObject) {
    for (const UINT message : {WM_CLOSE, WM_DESTROY, WM_NCDESTROY}) {
        // Its page is locked once it is deleted, so any later use crashes.
        void* page =
            VirtualAlloc(nullptr, sizeof(Window), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
        Window* window = std::construct_at(static_cast<Window*>(page));
        ASSERT_TRUE(CreatePopup(*window));
        HWND handle = window->Handle();
        bool deleted = false;
        window->on[message] = [&] {
            std::destroy_at(window);
            deleted = VirtualFree(page, 0, MEM_DECOMMIT);
            Window::Default();
        };
        SendMessageA(handle, WM_CLOSE, 0, 0);
        EXPECT_TRUE(deleted) << message;
        EXPECT_FALSE(IsWindow(handle)) << message;
        VirtualFree(page, 0, MEM_RELEASE);
    }
}

TEST(Wnd, DefaultHandlesTheOuterMessageAgainAfterAnInnerOne) {
    Window window;
    ASSERT_TRUE(CreatePopup(window));
    window.on[WM_CLOSE] = [&] {
        SendMessageA(window.Handle(), WM_APP, 0, 0);
        Window::Default();
    };
    SendMessageA(window.Handle(), WM_CLOSE, 0, 0);
    EXPECT_EQ(window.Handle(), nullptr);
}

TEST(Wnd, AnExceptionDuringCreationFailsItSilently) {
    QuietApp app;
    for (const UINT message : {WM_NCCREATE, WM_CREATE, WM_SIZE}) {
        Window window;
        window.on[message] = AfxThrowResourceException;
        EXPECT_FALSE(CreatePopup(window)) << message;
        EXPECT_EQ(window.Handle(), nullptr);
    }
    EXPECT_THAT(app.boxes, ElementsAre());
}

TEST(Wnd, AnyOtherExceptionIsReported) {
    const struct {
        std::function<void()> fault;
        Log boxes;
    } cases[] = {
        {AfxThrowMemoryException, {"Out of memory."}},
        {AfxThrowResourceException, {"A required resource was unavailable."}},
        {AfxThrowUserException, {}},
        {[] { throw CFileException{"A.TTL"}; }, {"The file A.TTL could not be read."}},
        {[] { throw 1; }, {"An internal error has occurred."}},
    };
    for (const auto& [fault, boxes] : cases) {
        QuietApp app;
        Window window;
        ASSERT_TRUE(CreatePopup(window));
        window.on[WM_APP] = fault;
        SendMessageA(window.Handle(), WM_APP, 0, 0);
        EXPECT_EQ(app.boxes, boxes);
    }
}

TEST(Wnd, FaultsBehindTheReportNeitherPileUpNorKeepTheQueueBusy) {
    QuietApp app;
    Window window;
    ASSERT_TRUE(CreatePopup(window));
    window.on[WM_APP] = window.on[WM_PAINT] = AfxThrowMemoryException;
    InvalidateRect(window.Handle(), nullptr, FALSE);
    PostMessageA(window.Handle(), WM_APP, 0, 0);
    SendMessageA(window.Handle(), WM_APP, 0, 0);
    EXPECT_THAT(app.boxes, testing::SizeIs(1));
}

TEST(WaitCursor, StaysUntilTheOutermostScopeEnds) {
    HCURSOR cross = LoadCursor(nullptr, IDC_CROSS);
    SetCursor(cross);
    {
        const CWaitCursor outer;
        { const CWaitCursor inner; }
        EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_WAIT));
    }
    EXPECT_EQ(GetCursor(), cross);
}

}  // namespace
