#include "platform/audio/queue_depth.h"

#include <algorithm>

void QueueDepth::OnStart() {
    m_blocks = kShortQueue;
}

void QueueDepth::OnUnderrun() {
    ++m_underruns;
    m_blocks = std::min(2 * m_blocks, kMostBlocks);
}
