#include "platform/window/dialog.h"

#include "platform/window/module.h"
#include "platform/window/win_app.h"

namespace {

constexpr int kDialogFailed = -1;

// Lower ids belong to controls, higher ones to the system menu.
constexpr UINT kFirstMenuCommand = 0x8000;
constexpr UINT kLastMenuCommand = 0xEFFF;

const DLGTEMPLATE* FindDialogTemplate(UINT id) {
    HRSRC resource = FindResource(AfxGetResourceHandle(), MAKEINTRESOURCE(id), RT_DIALOG);
    if (!resource)
        return nullptr;
    return static_cast<const DLGTEMPLATE*>(
        LockResource(LoadResource(AfxGetResourceHandle(), resource)));
}

// Keeps a window from input, unless something else does so already.
class DisabledWindow : Pinned {
public:
    explicit DisabledWindow(HWND window) : m_window(IsWindowEnabled(window) ? window : nullptr) {
        if (m_window)
            EnableWindow(m_window, FALSE);
    }
    ~DisabledWindow() {
        if (m_window)
            EnableWindow(m_window, TRUE);
    }

private:
    HWND m_window;
};

}  // namespace

CDialog::CDialog(UINT resourceId, CWnd* parent)
    : m_template(FindDialogTemplate(resourceId)), m_parent(parent) {}

CDialog::CDialog(const DLGTEMPLATE& dialogTemplate, CWnd* parent)
    : m_template(&dialogTemplate), m_parent(parent) {}

int CDialog::DoModal(CWnd* parent) {
    if (!m_template || Handle() || !AfxGetApp())
        return kDialogFailed;
    if (!parent)
        parent = m_parent ? m_parent : AfxGetMainWnd();
    HWND owner = parent ? GetAncestor(parent->Handle(), GA_ROOT) : nullptr;

    m_result.reset();
    {
        // The owner is enabled again before the dialog goes, or another program would be activated.
        const DisabledWindow disabled{owner};
        if (!CreateDialogIndirectParamA(AfxGetInstanceHandle(), m_template, owner, DialogProcedure,
                                        reinterpret_cast<LPARAM>(this)))
            return kDialogFailed;
        RunModalLoop();
    }
    DestroyWindow();
    return m_result.value_or(IDCANCEL);
}

void CDialog::EndDialog(int result) {
    m_result = result;
    // A sent message is handled while the loop waits for a posted one.
    if (Handle())
        PostMessageA(Handle(), WM_NULL, 0, 0);
}

bool CDialog::OnCmdMsg(const Command& command) {
    if (CWnd::OnCmdMsg(command))
        return true;
    const bool fromMenu = command.code == CN_COMMAND || command.code == CN_UPDATE_COMMAND_UI;
    if (!fromMenu || command.id < kFirstMenuCommand || command.id > kLastMenuCommand)
        return false;
    if (CWnd* owner = FromHandle(GetWindow(Handle(), GW_OWNER)); owner && owner->OnCmdMsg(command))
        return true;
    return AfxGetApp() && AfxGetApp()->OnCmdMsg(command);
}

bool CDialog::PreTranslateMessage(MSG& message) {
    return message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST &&
           IsDialogMessageA(Handle(), &message);
}

const MessageMap& CDialog::GetMessageMap() const {
    static const MessageMap map{
        CWnd::GetMessageMap(),
        {
            On<&CDialog::OnOK>(CN_COMMAND, IDOK),
            On<&CDialog::OnCancel>(CN_COMMAND, IDCANCEL),
        },
    };
    return map;
}

INT_PTR CALLBACK CDialog::DialogProcedure(HWND window, UINT message, WPARAM /*wParam*/,
                                          LPARAM lParam) {
    if (message == WM_INITDIALOG)
        return reinterpret_cast<CDialog*>(lParam)->Initialize(window);
    // Wakes the loop, which may be waiting while a sent message destroys the dialog.
    if (message == WM_DESTROY)
        PostMessageA(nullptr, WM_NULL, 0, 0);
    return FALSE;
}

bool CDialog::Initialize(HWND window) noexcept {
    try {
        SubclassWindow(window);
        return OnInitDialog();
    } catch (...) {
        EndDialog(kDialogFailed);
        return false;
    }
}

void CDialog::RunModalLoop() {
    if (!m_result)
        ShowWindow(Handle(), SW_SHOWNORMAL);
    while (Handle() && !m_result) {
        if (!AfxGetApp()->PumpMessage()) {
            // The loops further out must end too.
            PostQuitMessage(0);
            return;
        }
    }
}
