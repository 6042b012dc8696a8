// The data that a view shows.
#pragma once

#include "platform/window/cmd_target.h"

class CFrameWnd;

class CDocument : public CCmdTarget {
public:
    // Prepares an empty document, once its windows exist. This one calls DeleteContents.
    virtual bool OnNewDocument();

    // Destroys the document's frame and then deletes its contents, so that no window is left to
    // show what is gone. The object stays, and closing it again does nothing.
    void OnCloseDocument();

    virtual void DeleteContents() {}

private:
    friend class CSingleDocTemplate;

    // Null while the document is not open.
    CFrameWnd* m_frame = nullptr;
};
