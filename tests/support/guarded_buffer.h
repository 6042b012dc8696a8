// Zeroed bytes that lie against a page which cannot be touched, so that an overrun crashes.
#pragma once

#include <cstdint>
#include <span>

#include "platform/formats/byte_reader.h"
#include "platform/win32/handles.h"

class GuardedBuffer {
public:
    enum class Guard { After, Before };

    explicit GuardedBuffer(std::size_t size, Guard guard = Guard::After);
    explicit GuardedBuffer(ByteView content, Guard guard = Guard::After);

    std::span<std::uint8_t> Span() const { return m_bytes; }

private:
    static void Release(void* pages) { VirtualFree(pages, 0, MEM_RELEASE); }

    Unique<void*, Release> m_pages;
    std::span<std::uint8_t> m_bytes;
};
