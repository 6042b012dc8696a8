#include "platform/window/document.h"

#include <utility>

#include "platform/window/frame_wnd.h"

bool CDocument::OnNewDocument() {
    DeleteContents();
    return true;
}

void CDocument::OnCloseDocument() {
    if (!frame_)
        return;
    std::exchange(frame_, nullptr)->DestroyWindow();
    DeleteContents();
}
