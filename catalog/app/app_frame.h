// The catalog's main window. It decides how the program closes, and answers the requests of other
// programs.
#pragma once

#include "catalog/app/commands.h"
#include "framework/host/frame.h"

class CMoxAppFrame : public CMoxFrame {
protected:
    const MessageMap& GetMessageMap() const override;

private:
    int OnCreate(CREATESTRUCTA& cs);
    void OnClose();
    void OnAppCommand(AppRequest request, LPARAM argument);
    void OnAppHome(WPARAM request);

    void QuietenPage();
    void ShowMainPage();

    bool m_closing = false;
};
