// A modal dialog box. Its messages go through the application's pump like all others.
#pragma once

#include <optional>

#include "platform/window/wnd.h"

class CDialog : public CWnd {
public:
    // From one of the program's dialog resources. Without a parent the main window is the parent.
    explicit CDialog(UINT resourceId, CWnd* parent = nullptr);
    // From a template in memory, which must be aligned to four bytes and outlive the dialog.
    explicit CDialog(const DLGTEMPLATE& dialogTemplate, CWnd* parent = nullptr);

    // Shows the dialog, with the parent disabled, until it ends. A parent given here holds for this
    // once. Returns what EndDialog was given; IDCANCEL when the window was destroyed or the program
    // told to quit; -1 when the dialog could not be made, as when OnInitDialog throws.
    virtual int DoModal(CWnd* parent = nullptr);

    void EndDialog(int result);

    // The dialog's own handlers; then, for the ids that menus use, the parent's and the
    // application's.
    bool OnCmdMsg(const Command& command) override;

    // Gives Tab, Enter and Escape their meaning.
    bool PreTranslateMessage(MSG& message) override;

protected:
    const MessageMap& GetMessageMap() const override;

    // Runs before the dialog is shown. True lets Windows put the focus on the first control.
    virtual bool OnInitDialog() { return true; }

    virtual void OnOK() { EndDialog(IDOK); }
    virtual void OnCancel() { EndDialog(IDCANCEL); }

private:
    static INT_PTR CALLBACK DialogProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam);

    bool Initialize(HWND window) noexcept;
    void RunModalLoop();

    const DLGTEMPLATE* m_template;
    CWnd* m_parent;
    std::optional<int> m_result;
};
