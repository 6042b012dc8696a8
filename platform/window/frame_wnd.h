// A program's main window. It owns the view that fills it, if it has one, and routes commands.
#pragma once

#include <memory>

#include "platform/window/view.h"
#include "platform/window/wnd.h"

class CFrameWnd : public CWnd {
public:
    // Creates the window, and the view's inside it. The icon, the menu and the title, which is the
    // first line of a string, are the resources with this id; any of them may be missing.
    bool LoadFrame(UINT resourceId, DWORD style = WS_OVERLAPPEDWINDOW,
                   std::unique_ptr<CView> view = nullptr);

    // Null while the frame has no view, or the view no window.
    CView* GetActiveView() const;
    CDocument* GetActiveDocument() const;

    // The frame's own handlers, then the view's, the document's and the application's.
    bool OnCmdMsg(const Command& command) override;

protected:
    const MessageMap& GetMessageMap() const override;

    // Creates the view's window.
    int OnCreate(CREATESTRUCTA& cs);

    // Closes the document, if there is one, and destroys the window. The object stays.
    void OnClose();

private:
    void FitView();
    void OnSetFocus();
    bool OnEraseBkgnd();
    void OnInitMenuPopup(HMENU menu);

    std::unique_ptr<CView> m_view;
};
