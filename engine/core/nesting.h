// Ends recursion that resources can cause: states that set one another, scripts that update their
// own actor, actors that contain themselves.
#pragma once

#include "platform/win32/pinned.h"

// One level of such a recursion. Once the levels have gone too deep, all of them count as run away
// until the outermost has ended, so that no branch of the recursion starts over.
class Nesting : Pinned {
public:
    Nesting() {
        if (++m_depth > kMaxDepth)
            m_ranAway = true;
    }

    ~Nesting() {
        if (--m_depth == 0)
            m_ranAway = false;
    }

    bool RanAway() const { return m_ranAway; }

private:
    static constexpr int kMaxDepth = 128;

    static inline int m_depth = 0;
    static inline bool m_ranAway = false;
};
