// The view of a document of pages. It keeps the page window in its middle, and starts the show once
// the message loop runs.
#pragma once

#include <string>

#include "framework/host/window.h"
#include "platform/window/view.h"

class CMoxDocument;

class CMoxView : public CView {
public:
    CMoxWindow& GetPageWindow() { return m_pageWindow; }
    CMoxDocument& GetMoxDocument() const;

    // A name that no page has shows no page.
    void ShowPage(const std::string& name);
    void RepaintAll() { m_pageWindow.RepaintAll(); }

    void OnInitialUpdate() override;

protected:
    const MessageMap& GetMessageMap() const override;
    bool PreCreateWindow(CREATESTRUCTA& cs) override;
    void OnDraw(const CPaintDC& /*dc*/) override {}

    int OnCreate(CREATESTRUCTA& cs);

private:
    void CenterPageWindow();
    void Start();
    void OnPageHome();
    void OnPagePrevious();
    void OnActivateApp(bool active);

    CMoxWindow m_pageWindow;
};

// The main window's view, or null.
CMoxView* GetActiveMoxView();
