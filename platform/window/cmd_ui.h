// A menu item that is about to be shown, as its CN_UPDATE_COMMAND_UI handler receives it.
#pragma once

#include "platform/win32/win32.h"

class CCmdUI {
public:
    CCmdUI(HMENU menu, UINT position) : menu_(menu), position_(position) {}

    void Enable(bool enabled) {
        EnableMenuItem(menu_, position_, MF_BYPOSITION | (enabled ? MF_ENABLED : MF_GRAYED));
    }

    void SetCheck(bool checked) {
        CheckMenuItem(menu_, position_, MF_BYPOSITION | (checked ? MF_CHECKED : MF_UNCHECKED));
    }

private:
    HMENU menu_;
    UINT position_;
};
