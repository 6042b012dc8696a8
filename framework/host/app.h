// The application object of a program made of pages. It fixes the area that pages fill, and owns
// the media and the ticker that they share.
#pragma once

#include "framework/host/media.h"
#include "framework/support/ticker.h"
#include "platform/win32/gdi_types.h"
#include "platform/window/win_app.h"

struct ApplicationArea {
    SIZE size{640, 480};
    bool fullScreen = true;  // the frame covers the screen, and the area lies in its middle
    bool topmost = true;
    COLORREF background = kBlack;
};

class CMoxApp : public CWinApp {
public:
    explicit CMoxApp(const ApplicationArea& area = {}) : m_area(area) {}

    // Throws when the media cannot be set up.
    bool InitInstance() override;
    int ExitInstance() override;

    const ApplicationArea& GetArea() const { return m_area; }
    CMoxMedia& GetMedia() { return m_media; }
    CmfxTicker& GetTicker() { return m_ticker; }

protected:
    const MessageMap& GetMessageMap() const override;

    void OnAppExit();

private:
    CMoxMedia m_media;
    CmfxTicker m_ticker;
    ApplicationArea m_area;
};

// Nothing in the framework works without its application object.
CMoxApp& GetMoxApp();
