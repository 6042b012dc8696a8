// Knows the classes of a program's one document, its frame and its view, and puts the three
// together. It owns the document; the application owns the frame, and the frame the view.
#pragma once

#include <functional>
#include <memory>

#include "platform/window/document.h"
#include "platform/window/frame_wnd.h"
#include "platform/window/view.h"

class CWinApp;

class CSingleDocTemplate {
public:
    template <typename T>
    using Factory = std::function<std::unique_ptr<T>()>;

    // The id is that of the frame's resources.
    CSingleDocTemplate(UINT resourceId, Factory<CDocument> makeDocument,
                       Factory<CFrameWnd> makeFrame, Factory<CView> makeView);

    template <typename Document, typename Frame, typename View>
    static std::unique_ptr<CSingleDocTemplate> Of(UINT resourceId) {
        return std::make_unique<CSingleDocTemplate>(
            resourceId, [] { return std::make_unique<Document>(); },
            [] { return std::make_unique<Frame>(); }, [] { return std::make_unique<View>(); });
    }

    // Creates the windows, prepares the document, gives the view its initial update and shows the
    // frame. It works once: a program has one document in its life.
    bool OpenNewDocument(CWinApp& app);
    void CloseDocument();

private:
    UINT m_resourceId;
    Factory<CDocument> m_makeDocument;
    Factory<CFrameWnd> m_makeFrame;
    Factory<CView> m_makeView;
    std::unique_ptr<CDocument> m_document;
};
