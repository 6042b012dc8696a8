#include "platform/audio/queue_depth.h"

void QueueDepth::OnUnderrun() {
    const std::scoped_lock lock{m_mutex};
    ++m_underruns;
    Deepen(2 * m_running);
}

void QueueDepth::OnNearMiss() {
    const std::scoped_lock lock{m_mutex};
    Deepen(m_running + 1);
}

void QueueDepth::Deepen(std::size_t blocks) {
    m_running = std::min(blocks, kMostBlocks);
    m_calmSince = m_clock.Uptime();
}

void QueueDepth::OnCalm() {
    const std::scoped_lock lock{m_mutex};
    const std::uint64_t now = m_clock.Uptime();
    for (; m_running > kLeastBlocks && now - m_calmSince >= kCalmMs; m_calmSince += kCalmMs)
        --m_running;
    if (m_running == kLeastBlocks)
        m_calmSince = now;
}
