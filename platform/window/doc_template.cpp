#include "platform/window/doc_template.h"

#include <utility>

#include "platform/window/win_app.h"

CSingleDocTemplate::CSingleDocTemplate(UINT resourceId, Factory<CDocument> makeDocument,
                                       Factory<CFrameWnd> makeFrame, Factory<CView> makeView)
    : m_resourceId(resourceId),
      m_makeDocument(std::move(makeDocument)),
      m_makeFrame(std::move(makeFrame)),
      m_makeView(std::move(makeView)) {}

bool CSingleDocTemplate::OpenNewDocument(CWinApp& app) {
    if (m_document)
        return false;
    m_document = m_makeDocument();
    std::unique_ptr<CFrameWnd> newFrame = m_makeFrame();
    std::unique_ptr<CView> newView = m_makeView();
    CFrameWnd& frame = *newFrame;
    CView& view = *newView;

    view.m_document = m_document.get();
    if (!frame.LoadFrame(m_resourceId, WS_OVERLAPPEDWINDOW, std::move(newView)))
        return false;
    app.SetMainWnd(std::move(newFrame));
    m_document->m_frame = &frame;
    if (!m_document->OnNewDocument()) {
        CloseDocument();
        return false;
    }

    view.OnInitialUpdate();
    ShowWindow(frame.Handle(), SW_SHOW);
    return true;
}

void CSingleDocTemplate::CloseDocument() {
    if (m_document)
        m_document->OnCloseDocument();
}
