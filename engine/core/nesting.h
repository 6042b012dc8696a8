// Ends recursion that resources can cause: states that set one another, scripts that update their
// own actor, actors that contain themselves.
#pragma once

#include "platform/win32/pinned.h"

// One level of such a recursion. Once the levels have gone too deep, all of them count as run away
// until the outermost has ended, so that no branch of the recursion starts over.
class Nesting : Pinned {
public:
    Nesting() {
        if (++depth_ > kMaxDepth)
            ranAway_ = true;
    }

    ~Nesting() {
        if (--depth_ == 0)
            ranAway_ = false;
    }

    bool RanAway() const { return ranAway_; }

private:
    static constexpr int kMaxDepth = 128;

    static inline int depth_ = 0;
    static inline bool ranAway_ = false;
};
