// The catalog's view, which answers the commands that launch the title or change the page.
#pragma once

#include "framework/host/view.h"

class CMoxAppView : public CMoxView {
public:
    // No key has a meaning here, not even Escape.
    bool PreTranslateMessage(MSG& /*message*/) override { return false; }

protected:
    const MessageMap& GetMessageMap() const override;

private:
    void OnViewLaunch();
    void OnViewCredits();
    void OnViewPreview();
};
