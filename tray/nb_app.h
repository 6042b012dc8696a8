// The tray program's application object. It makes the hidden frame, shows the About box and keeps
// the switch that starts the program with Windows.
#pragma once

#include "platform/window/cmd_ui.h"
#include "platform/window/win_app.h"
#include "tray/about_dialog.h"

class CNbApp : public CWinApp {
public:
    bool InitInstance() override;

protected:
    const MessageMap& GetMessageMap() const override;

    // Stores the switch and makes the registry's Run value agree with it. Failures are silent.
    virtual void ApplyAutoStart();

private:
    void OnAbout();
    void OnToggleAutoStart();
    void OnUpdateToggleAutoStart(CCmdUI& item) const;

    // Any number but 0 is on. It is stored again as it was read.
    int m_bAutoStart = 1;
    CAboutDialog m_about;
};
