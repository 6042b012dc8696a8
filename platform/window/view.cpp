#include "platform/window/view.h"

#include "platform/window/document.h"

void CView::OnInitialUpdate() {
    InvalidateRect(Handle(), nullptr, TRUE);
}

bool CView::OnCmdMsg(const Command& command) {
    return CWnd::OnCmdMsg(command) || (m_document && m_document->OnCmdMsg(command));
}

const MessageMap& CView::GetMessageMap() const {
    static const MessageMap map{
        CWnd::GetMessageMap(),
        {
            On<&CView::OnPaint>(WM_PAINT),
        },
    };
    return map;
}

bool CView::PreCreateWindow(CREATESTRUCTA& cs) {
    static const std::string viewClass =
        AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, LoadCursor(nullptr, IDC_ARROW),
                            GetSysColorBrush(COLOR_WINDOW));
    if (!cs.lpszClass)
        cs.lpszClass = viewClass.c_str();
    cs.dwExStyle |= WS_EX_CLIENTEDGE;
    return true;
}

void CView::OnPaint() {
    OnDraw(CPaintDC{Handle()});
}
