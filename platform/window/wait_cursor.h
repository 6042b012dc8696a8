// Shows the hourglass for as long as it lives. Such scopes may nest.
#pragma once

#include "platform/win32/pinned.h"
#include "platform/win32/win32.h"

class CWaitCursor : Pinned {
public:
    CWaitCursor() : m_previous(SetCursor(LoadCursor(nullptr, IDC_WAIT))) {}
    ~CWaitCursor() { SetCursor(m_previous); }

private:
    HCURSOR m_previous;
};
