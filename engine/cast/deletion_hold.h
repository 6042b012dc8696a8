// A command can delete the member that sent it, or one that it passed through. So while a hold
// exists, owners keep the members that are to go, and destroy them at their next update.
#pragma once

#include "platform/win32/pinned.h"

class DeletionHold : Pinned {
public:
    DeletionHold() { ++m_count; }
    ~DeletionHold() { --m_count; }

    static bool InForce() { return m_count > 0; }

private:
    static inline int m_count = 0;
};
