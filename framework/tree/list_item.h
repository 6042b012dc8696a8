// The base of what a list part shows in its cells.
#pragma once

#include "platform/win32/pinned.h"
#include "platform/win32/win32.h"

class CMoxCanvas;

class CMoxListItem : Pinned {
public:
    virtual ~CMoxListItem() = default;

    // `rect` is the item's cell, in page coordinates.
    virtual void Draw(CMoxCanvas& /*canvas*/, const RECT& /*rect*/, bool /*selected*/) {}
};
