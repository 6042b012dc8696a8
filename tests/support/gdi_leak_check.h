// Fails the test when a GDI object made during the check's life outlives it. As a fixture's first
// member it covers all the others.
#pragma once

#include "platform/win32/pinned.h"

int CountGdiObjects();

class GdiLeakCheck : Pinned {
public:
    GdiLeakCheck() = default;
    ~GdiLeakCheck();

private:
    int m_before = CountGdiObjects();
};
