#include "tests/support/guarded_buffer.h"

#include <algorithm>

GuardedBuffer::GuardedBuffer(std::size_t size, Guard guard) {
    constexpr std::size_t kPage = 4096;
    const std::size_t usable = (size / kPage + 1) * kPage;
    m_pages.reset(VirtualAlloc(nullptr, usable + 2 * kPage, MEM_RESERVE, PAGE_NOACCESS));
    std::uint8_t* first = static_cast<std::uint8_t*>(m_pages.get()) + kPage;
    VirtualAlloc(first, usable, MEM_COMMIT, PAGE_READWRITE);
    m_bytes = {guard == Guard::After ? first + usable - size : first, size};
}

GuardedBuffer::GuardedBuffer(ByteView content, Guard guard) : GuardedBuffer(content.size(), guard) {
    std::ranges::copy(content, m_bytes.begin());
}
