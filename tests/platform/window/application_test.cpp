#include "platform/window/cmd_ui.h"
#include "platform/window/doc_template.h"
#include "tests/platform/window/fixture.h"

namespace {

Log events;
// The step that goes wrong.
std::string failing;

bool Note(const std::string& event) {
    events.push_back(event);
    return event != failing;
}

// Takes the commands from an id on, so that each id shows who comes first of those that take it.
template <typename Target, char Name, UINT FirstId>
class Taker : public Target {
protected:
    const MessageMap& GetMessageMap() const override {
        static const MessageMap map{
            Target::GetMessageMap(),
            {
                On<&Taker::OnTake>(CN_COMMAND, FirstId, 4),
            },
        };
        return map;
    }

    void OnTake() { Note({Name}); }
};

class Document : public Taker<CDocument, 'd', 2> {
public:
    ~Document() override { Note("document deleted"); }
    bool OnNewDocument() override { return Note("new document"); }
    void DeleteContents() override { Note("contents deleted"); }
};

class View : public Taker<CView, 'v', 3> {
public:
    ~View() override { Note("view deleted"); }
    void OnInitialUpdate() override { Note("initial update"); }

    bool PreTranslateMessage(MSG& message) override {
        if (message.message == WM_APP + 1)
            AfxThrowResourceException();
        return message.message == WM_APP && Note("view took message");
    }

protected:
    void OnDraw(const CPaintDC&) override {}

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_CREATE && !Note("view created"))
            AfxThrowMemoryException();
        if (message == WM_DESTROY)
            Note("view destroyed");
        return CView::WindowProc(message, wParam, lParam);
    }
};

class Frame : public Taker<CFrameWnd, 'f', 4> {
protected:
    const MessageMap& GetMessageMap() const override {
        static const MessageMap map{
            Taker::GetMessageMap(),
            {
                On<&Frame::OnClose>(WM_CLOSE),
                On<&Frame::OnUpdate>(CN_UPDATE_COMMAND_UI, ID_FIRST),
            },
        };
        return map;
    }

    void OnClose() {
        CFrameWnd::OnClose();
        Note(AfxGetMainWnd() || GetActiveView() ? "still open" : "closed");
    }

    void OnUpdate(CCmdUI& item) {
        item.SetCheck(false);
        item.Enable(false);
    }
};

class App : public Taker<QuietApp, 'a', 1> {
public:
    bool InitInstance() override {
        AddDocTemplate(CSingleDocTemplate::Of<Document, Frame, View>(IDR_FRAME));
        if (!OnFileNew())
            return false;
        if (!Note("started"))
            AfxThrowResourceException();
        return PostMessageA(GetMainWnd()->Handle(), WM_COMMAND, ID_APP_EXIT, 0);
    }

    int ExitInstance() override {
        Note("exit");
        return 7;
    }
};

class Application : public testing::Test {
protected:
    Application() {
        events.clear();
        failing.clear();
    }

    // The program's exit is the first thing in the queue.
    CFrameWnd& Start() {
        EXPECT_TRUE(m_app.InitInstance());
        events.clear();
        return dynamic_cast<CFrameWnd&>(*AfxGetMainWnd());
    }

    App m_app;
};

TEST_F(Application, TakesDownWindowsThenContentsThenObjectsHoweverFarItStarted) {
    const struct {
        const char* failing;
        Log events;
        std::size_t boxes;
    } cases[] = {
        {"",
         {"view created", "new document", "initial update", "started", "view destroyed",
          "contents deleted", "closed", "view deleted", "document deleted", "exit"},
         0},
        {"new document",
         {"view created", "new document", "view destroyed", "contents deleted", "view deleted",
          "document deleted", "exit"},
         0},
        {"started",
         {"view created", "new document", "initial update", "started", "view destroyed",
          "contents deleted", "view deleted", "document deleted", "exit"},
         1},
    };
    for (const auto& row : cases) {
        events.clear();
        failing = row.failing;
        EXPECT_EQ(m_app.Main(), 7);
        EXPECT_EQ(events, row.events) << failing;
        EXPECT_EQ(m_app.boxes.size(), row.boxes) << failing;
    }
}

TEST_F(Application, AViewThatCannotBeCreatedLeavesNoMainWindow) {
    failing = "view created";
    EXPECT_FALSE(m_app.InitInstance());
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
    EXPECT_EQ(FindWindowA(nullptr, "Title"), nullptr);
}

TEST_F(Application, ClosingOutsideThePumpLeavesNoQuitBehind) {
    SendMessageA(Start().Handle(), WM_CLOSE, 0, 0);
    m_app.Run();
    MSG message{};
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
        EXPECT_NE(message.message, UINT{WM_QUIT});
}

TEST_F(Application, TheFrameHasItsResourcesAndKeepsTheViewAtItsSize) {
    const CFrameWnd& frame = Start();
    EXPECT_EQ(FindWindowA(nullptr, "Title"), frame.Handle());
    EXPECT_TRUE(IsWindowVisible(frame.GetActiveView()->Handle()));

    MoveWindow(frame.Handle(), 10, 10, 300, 200, TRUE);
    RECT client{};
    GetClientRect(frame.Handle(), &client);
    EXPECT_EQ(RectSize(WindowBounds(*frame.GetActiveView())), RectSize(client));

    HMENU popup = GetSubMenu(GetMenu(frame.Handle()), 0);
    SendMessageA(frame.Handle(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), 0);
    EXPECT_EQ(GetMenuState(popup, ID_FIRST, MF_BYCOMMAND), UINT{MF_GRAYED});
    EXPECT_EQ(GetMenuState(popup, ID_SECOND, MF_BYCOMMAND), UINT{MF_ENABLED});
}

TEST_F(Application, CommandsGoToFrameViewDocumentAndApplication) {
    CFrameWnd& frame = Start();
    for (const UINT id : {4, 3, 2, 1})
        SendMessageA(frame.Handle(), WM_COMMAND, id, 0);
    EXPECT_THAT(events, ElementsAre("f", "v", "d", "a"));
    EXPECT_FALSE(frame.OnCmdMsg({5}));
}

TEST_F(Application, ThePumpOffersAMessageToItsWindowsParentsAndSurvivesTheirFaults) {
    const CFrameWnd& frame = Start();
    MSG exit{};
    ASSERT_TRUE(PeekMessageA(&exit, frame.Handle(), WM_COMMAND, WM_COMMAND, PM_REMOVE));
    Scripted<CWnd> child;
    ASSERT_TRUE(child.Create(nullptr, nullptr, 0, {}, *frame.GetActiveView()));
    child.on[WM_APP] = [] { Note("child got message"); };
    child.on[WM_APP + 2] = [] { PostQuitMessage(0); };

    PostMessageA(child.Handle(), WM_APP, 0, 0);
    PostMessageA(child.Handle(), WM_APP + 2, 0, 0);
    m_app.Run();
    EXPECT_THAT(events, ElementsAre("view took message"));

    PostMessageA(child.Handle(), WM_APP + 1, 0, 0);
    while (m_app.boxes.empty())
        ASSERT_TRUE(m_app.PumpMessage());
}

TEST_F(Application, KeepsProfileValuesInAFileNamedAfterTheProgram) {
    EXPECT_EQ(m_app.GetProfileInt("Section", "Missing", 5), 5);
    ASSERT_TRUE(m_app.WriteProfileInt("Section", "Key", -12));
    EXPECT_EQ(m_app.GetProfileInt("Section", "Key", 5), -12);
    EXPECT_TRUE(DeleteFileA(R"(C:\windows\platform_window_tests.INI)"));
}

TEST(MessageBoxes, ShowAStringResourceOverTheMainWindow) {
    CWinApp app;
    auto window = std::make_unique<Scripted<CWnd>>();
    ASSERT_TRUE(CreatePopup(*window));
    std::array<char, 32> text{};
    HWND main = window->Handle();
    SetTimer(main, 1, 10, nullptr);
    window->on[WM_TIMER] = [&] {
        HWND box = FindWindowA("#32770", nullptr);
        EXPECT_EQ(GetWindow(box, GW_OWNER), main);
        GetDlgItemTextA(box, 0xFFFF, text.data(), text.size());
        PostMessageA(box, WM_COMMAND, IDNO, 0);
    };
    app.SetMainWnd(std::move(window));
    EXPECT_EQ(AfxMessageBox(IDS_GREETING, MB_YESNO), IDNO);
    EXPECT_STREQ(text.data(), "Hello");
}

}  // namespace
