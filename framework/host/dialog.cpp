#include "framework/host/dialog.h"

#include <array>
#include <utility>

#include "framework/host/commands.h"
#include "platform/window/exceptions.h"

namespace {

// No style, size or controls.
struct alignas(DWORD) EmptyDialogTemplate {
    DLGTEMPLATE header{};
    std::array<WORD, 3> menuClassAndTitle{};
};

constexpr EmptyDialogTemplate kEmptyDialog;

}  // namespace

CMoxDialog::CMoxDialog(std::unique_ptr<CMoxPage> page, CWnd* parent)
    : CDialog(kEmptyDialog.header, parent), m_page(std::move(page)) {}

const MessageMap& CMoxDialog::GetMessageMap() const {
    static const MessageMap map{
        CDialog::GetMessageMap(),
        {
            On<&CMoxDialog::OnEraseBkgnd>(WM_ERASEBKGND),
            On<&CMoxDialog::OnOK>(CN_COMMAND, ID_DLG_OK),
            On<&CMoxDialog::OnCancel>(CN_COMMAND, ID_DLG_CANCEL),
            On<&CMoxDialog::OnYes>(CN_COMMAND, ID_DLG_YES),
            On<&CMoxDialog::OnNo>(CN_COMMAND, ID_DLG_NO),
        },
    };
    return map;
}

bool CMoxDialog::OnInitDialog() {
    // Windows has given the dialog a caption, as it does every overlapped window.
    SetWindowLongA(Handle(), GWL_STYLE, 0);
    const SIZE size = RectSize(m_page->GetInfo().rect);
    SetWindowPos(Handle(), nullptr, 0, 0, size.cx, size.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    CenterWindow();

    if (!m_pageWindow.Create(size, *this))
        AfxThrowMemoryException();
    ShowWindow(m_pageWindow.Handle(), SW_SHOW);
    m_pageWindow.SetPage(m_page.get());
    return CDialog::OnInitDialog();
}
