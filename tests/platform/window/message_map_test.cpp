#include <limits>

#include "platform/window/cmd_target.h"
#include "tests/platform/window/fixture.h"

namespace {

constexpr UINT kEventCode = 0xFF03;

struct Event {
    int result = 0;
};

class Base : public CCmdTarget {
public:
    std::string ran;

protected:
    const MessageMap& GetMessageMap() const override {
        static const MessageMap map{
            CCmdTarget::GetMessageMap(),
            {
                On<&Base::OnPlain>(CN_COMMAND, 1, 3),
                On<&Base::OnRange>(CN_COMMAND, 3, 5),
                On<&Base::OnPlain>(WM_PAINT),
            },
        };
        return map;
    }

    void OnPlain() { ran += "base"; }
    void OnRange(UINT id) { ran += "range " + std::to_string(id); }
};

class Derived : public Base {
protected:
    const MessageMap& GetMessageMap() const override {
        static const MessageMap map{
            Base::GetMessageMap(),
            {
                On<&Derived::OnOwn>(CN_COMMAND, 1),
                On<&Derived::OnEvent>(CN_COMMAND, 2),
                On<&Derived::OnEvent>(kEventCode, 1),
            },
        };
        return map;
    }

    void OnOwn() { ran += "derived"; }
    void OnEvent(Event& event) { ran += "event " + std::to_string(++event.result); }
};

TEST(MessageMaps, RunOnlyTheFirstHandlerThatFitsCodeIdAndContext) {
    Event event;
    int other = 0;
    const struct {
        Command command;
        const char* ran;
    } cases[] = {
        {{0}, ""},
        {{1}, "derived"},
        {{1, CN_COMMAND, &event}, "derived"},
        {{2}, "base"},
        {{2, CN_COMMAND, &other}, "base"},
        {{2, CN_COMMAND, &event}, "event 1"},
        {{3}, "base"},
        {{5}, "range 5"},
        {{6}, ""},
        {{1, kEventCode, &event}, "event 2"},
        {{1, kEventCode}, ""},
        {{2, kEventCode, &event}, ""},
    };
    for (const auto& [command, ran] : cases) {
        Derived target;
        EXPECT_EQ(target.OnCmdMsg(command), *ran != '\0');
        EXPECT_EQ(target.ran, ran) << command.id << ' ' << command.code;
    }
}

class TypedWindow : public CWnd {
public:
    Log log;
    HBRUSH brush = nullptr;

protected:
    const MessageMap& GetMessageMap() const override {
        static const MessageMap map{
            CWnd::GetMessageMap(),
            {
                On<&TypedWindow::OnCreate>(WM_CREATE),
                On<&TypedWindow::OnSum>(WM_APP),
                On<&TypedWindow::OnIsOwn>(WM_APP + 1),
                On<&TypedWindow::OnCtlColor>(WM_CTLCOLOR),
                On<&TypedWindow::OnTyped>(EN_CHANGE, IDC_ANSWER),
                On<&TypedWindow::OnFirst>(CN_COMMAND, ID_FIRST),
            },
        };
        return map;
    }

    int OnCreate(CREATESTRUCTA& cs) {
        log.push_back("width " + std::to_string(cs.cx));
        return CWnd::OnCreate(cs);
    }
    LRESULT OnSum(WPARAM a, LPARAM b) const { return static_cast<LRESULT>(a) + b; }
    bool OnIsOwn(HWND window) const { return window == Handle(); }
    HBRUSH OnCtlColor(HDC) const { return brush; }
    void OnTyped() { log.emplace_back("typed"); }
    void OnFirst() { log.emplace_back("first"); }
};

TEST(MessageMaps, GiveWindowMessagesTheTypesThatTheirHandlersAskFor) {
    TypedWindow window;
    ASSERT_TRUE(CreatePopup(window, {0, 0, 123, 50}));
    HWND handle = window.Handle();
    EXPECT_THAT(window.log, ElementsAre("width 123"));
    // A value that needs every bit of a signed message result but its sign, on either width.
    constexpr LRESULT kWidest = std::numeric_limits<LRESULT>::max();
    EXPECT_EQ(SendMessageA(handle, WM_APP, kWidest, -1), kWidest - 1);
    EXPECT_EQ(SendMessageA(handle, WM_APP + 1, reinterpret_cast<WPARAM>(handle), 0), 1);

    const auto colour = [&] {
        return reinterpret_cast<HBRUSH>(SendMessageA(handle, WM_CTLCOLOREDIT, 0, 0));
    };
    EXPECT_EQ(colour(), GetSysColorBrush(COLOR_WINDOW));
    window.brush = GetSysColorBrush(COLOR_HIGHLIGHT);
    EXPECT_EQ(colour(), window.brush);
}

TEST(MessageMaps, TellAControlsNotificationFromAnAcceleratorsCommand) {
    TypedWindow window;
    CWnd edit;
    ASSERT_TRUE(CreatePopup(window));
    ASSERT_TRUE(edit.Create("EDIT", "", WS_VISIBLE, {0, 0, 50, 20}, window, IDC_ANSWER));
    window.log.clear();

    SendMessageA(edit.Handle(), WM_CHAR, 'a', 0);
    SendMessageA(window.Handle(), WM_COMMAND, MAKEWPARAM(ID_FIRST, 1), 0);
    EXPECT_THAT(window.log, ElementsAre("typed", "first"));

    window.DestroyWindow();
    EXPECT_EQ(edit.Handle(), nullptr);
}

}  // namespace
