#include "bench/sound/busy_cores.h"

#include <algorithm>

BusyCores::BusyCores() {
    const unsigned cores = std::max(std::thread::hardware_concurrency(), 1U);
    for (unsigned core = 0; core < cores; ++core) {
        m_loops.emplace_back([this] {
            while (!m_stopping.load(std::memory_order_relaxed)) {
            }
        });
    }
}

BusyCores::~BusyCores() {
    m_stopping = true;
    for (std::thread& loop : m_loops)
        loop.join();
}
