// The child window that fills a frame and shows its document.
#pragma once

#include "platform/window/paint_dc.h"
#include "platform/window/wnd.h"

class CDocument;

class CView : public CWnd {
public:
    // Known before the window is created.
    CDocument* GetDocument() const { return m_document; }

    // Runs when the document is ready and the view has its size.
    virtual void OnInitialUpdate();

    // The view's own handlers, then the document's.
    bool OnCmdMsg(const Command& command) override;

protected:
    const MessageMap& GetMessageMap() const override;

    // Chooses a class with the window colour as background, and a sunken edge.
    bool PreCreateWindow(CREATESTRUCTA& cs) override;

    virtual void OnDraw(const CPaintDC& dc) = 0;

private:
    friend class CSingleDocTemplate;

    void OnPaint();

    CDocument* m_document = nullptr;
};
