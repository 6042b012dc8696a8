// Keeps every core of the machine busy, as other programs may, for as long as it lives.
#pragma once

#include <atomic>
#include <thread>
#include <vector>

#include "platform/win32/pinned.h"

class BusyCores : Pinned {
public:
    // One loop for each core, at the priority of an ordinary program.
    BusyCores();
    ~BusyCores();

    std::size_t Count() const { return m_loops.size(); }

private:
    std::atomic<bool> m_stopping = false;
    std::vector<std::thread> m_loops;
};
