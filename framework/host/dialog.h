// Shows one page modally, in a bare window of the page's size. The page ends the dialog by sending
// one of the ID_DLG commands.
#pragma once

#include <memory>

#include "framework/host/window.h"
#include "platform/window/dialog.h"

class CMoxDialog : public CDialog {
public:
    explicit CMoxDialog(std::unique_ptr<CMoxPage> page, CWnd* parent = nullptr);

protected:
    const MessageMap& GetMessageMap() const override;
    bool OnInitDialog() override;

private:
    bool OnEraseBkgnd() { return true; }
    void OnYes() { EndDialog(IDYES); }
    void OnNo() { EndDialog(IDNO); }

    // The window goes first, so that the page is still there for its last broadcasts.
    std::unique_ptr<CMoxPage> m_page;
    CMoxWindow m_pageWindow{this};
};
