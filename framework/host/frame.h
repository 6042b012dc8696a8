// The main window of a program made of pages. Its client area is the whole screen, or else the
// application area in the middle of the screen, and it keeps the application's palette realized.
#pragma once

#include "platform/window/frame_wnd.h"

class CMoxView;

class CMoxFrame : public CFrameWnd {
public:
    // Null while there is no view.
    CMoxView* GetMoxView() const;

protected:
    const MessageMap& GetMessageMap() const override;
    bool PreCreateWindow(CREATESTRUCTA& cs) override;

    int OnCreate(CREATESTRUCTA& cs);

private:
    void PlaceWindow();
    void OnActivateApp(bool active);
    void OnGetMinMaxInfo(MINMAXINFO& info);
    bool OnQueryNewPalette();
    void OnPaletteChanged(HWND changer);

    SIZE m_outerSize{};
};
