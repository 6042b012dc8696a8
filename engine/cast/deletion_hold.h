// A command can delete the member that sent it, or one that it passed through. So while a hold
// exists, owners keep the members that are to go, and destroy them at their next update.
#pragma once

#include "platform/win32/pinned.h"

class DeletionHold : Pinned {
public:
    DeletionHold() { ++count_; }
    ~DeletionHold() { --count_; }

    static bool InForce() { return count_ > 0; }

private:
    static inline int count_ = 0;
};
