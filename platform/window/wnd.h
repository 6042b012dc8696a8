// A window whose messages go to an object's message map.
//
// The object has an owner like any other and never deletes itself. It may outlive its window, and
// may then create another; deleting it destroys the window. A handler may do either to its own
// window.
#pragma once

#include <string>

#include "platform/window/cmd_target.h"

// Stands in a message map for all of WM_CTLCOLORMSGBOX to WM_CTLCOLORSTATIC. The handler is
// `HBRUSH OnCtlColor(HDC dc)`, and returns null to leave the colours to Windows.
constexpr UINT WM_CTLCOLOR = 0x0019;

// Returns the name of a window class with these properties, which it registers when first asked.
std::string AfxRegisterWndClass(UINT style, HCURSOR cursor = nullptr, HBRUSH background = nullptr,
                                HICON icon = nullptr);

class CWnd : public CCmdTarget {
public:
    // The handlers of derived classes are gone by now, and do not see the window's last messages.
    ~CWnd() override;

    // The object of a window of this program, or null.
    static CWnd* FromHandle(HWND window);

    // Null before the window is created and after it is destroyed.
    HWND Handle() const { return m_window; }

    // Creates a child window. The class is one from AfxRegisterWndClass, a copy of such a one under
    // another name, a control's such as "EDIT", or null for one that PreCreateWindow chooses.
    bool Create(const char* className, const char* text, DWORD style, const RECT& rect,
                const CWnd& parent, UINT id = 0);

    // Creates any kind of window. A handler that throws meanwhile makes this fail.
    bool CreateEx(CREATESTRUCTA cs);

    // Does nothing when there is no window.
    void DestroyWindow();

    // Centres a top-level window over its owner, or on the screen when no owner can be seen.
    void CenterWindow();

    // The pump offers a message to its window and then to that window's parents, before it
    // dispatches the message. True takes the message away.
    virtual bool PreTranslateMessage(MSG& message);

protected:
    // May change what the window is created with. This one chooses a class that receives double
    // clicks, is redrawn whole when resized and has no background.
    virtual bool PreCreateWindow(CREATESTRUCTA& cs);

    // Runs the message's handler, routes a WM_COMMAND through OnCmdMsg, or leaves it to Windows.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    // Windows' own handling of the message that is being handled.
    static LRESULT Default();

    // For derived handlers to call. -1 makes the creation fail.
    int OnCreate(CREATESTRUCTA& cs);

    // Takes over the messages of a window that somebody else has created.
    void SubclassWindow(HWND window);

private:
    friend std::string AfxRegisterWndClass(UINT, HCURSOR, HBRUSH, HICON);

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    void Attach(HWND window);
    HWND Detach();

    HWND m_window = nullptr;
    // The procedure that a subclassed window had before.
    WNDPROC m_original = nullptr;
};
