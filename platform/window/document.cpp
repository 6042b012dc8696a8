#include "platform/window/document.h"

#include <utility>

#include "platform/window/frame_wnd.h"

bool CDocument::OnNewDocument() {
    DeleteContents();
    return true;
}

void CDocument::OnCloseDocument() {
    if (!m_frame)
        return;
    std::exchange(m_frame, nullptr)->DestroyWindow();
    DeleteContents();
}
