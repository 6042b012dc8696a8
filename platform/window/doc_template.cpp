#include "platform/window/doc_template.h"

#include <utility>

#include "platform/window/win_app.h"

CSingleDocTemplate::CSingleDocTemplate(UINT resourceId, Factory<CDocument> makeDocument,
                                       Factory<CFrameWnd> makeFrame, Factory<CView> makeView)
    : resourceId_(resourceId),
      makeDocument_(std::move(makeDocument)),
      makeFrame_(std::move(makeFrame)),
      makeView_(std::move(makeView)) {}

bool CSingleDocTemplate::OpenNewDocument(CWinApp& app) {
    if (document_)
        return false;
    document_ = makeDocument_();
    std::unique_ptr<CFrameWnd> newFrame = makeFrame_();
    std::unique_ptr<CView> newView = makeView_();
    CFrameWnd& frame = *newFrame;
    CView& view = *newView;

    view.document_ = document_.get();
    if (!frame.LoadFrame(resourceId_, WS_OVERLAPPEDWINDOW, std::move(newView)))
        return false;
    app.SetMainWnd(std::move(newFrame));
    document_->frame_ = &frame;
    if (!document_->OnNewDocument()) {
        CloseDocument();
        return false;
    }

    view.OnInitialUpdate();
    ShowWindow(frame.Handle(), SW_SHOW);
    return true;
}

void CSingleDocTemplate::CloseDocument() {
    if (document_)
        document_->OnCloseDocument();
}
