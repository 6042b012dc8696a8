// A menu item that is about to be shown, as its CN_UPDATE_COMMAND_UI handler receives it.
#pragma once

#include "platform/win32/win32.h"

class CCmdUI {
public:
    CCmdUI(HMENU menu, UINT position) : m_menu(menu), m_position(position) {}

    void Enable(bool enabled) {
        EnableMenuItem(m_menu, m_position, MF_BYPOSITION | (enabled ? MF_ENABLED : MF_GRAYED));
    }

    void SetCheck(bool checked) {
        CheckMenuItem(m_menu, m_position, MF_BYPOSITION | (checked ? MF_CHECKED : MF_UNCHECKED));
    }

private:
    HMENU m_menu;
    UINT m_position;
};
