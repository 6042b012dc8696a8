// Shows the hourglass for as long as it lives. Such scopes may nest.
#pragma once

#include "platform/win32/pinned.h"
#include "platform/win32/win32.h"

class CWaitCursor : Pinned {
public:
    CWaitCursor() : previous_(SetCursor(LoadCursor(nullptr, IDC_WAIT))) {}
    ~CWaitCursor() { SetCursor(previous_); }

private:
    HCURSOR previous_;
};
