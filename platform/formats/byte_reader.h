// Reads little-endian values from bytes that cannot be trusted.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>

using ByteView = std::span<const std::uint8_t>;

// A read past the end gives zero, or no bytes, and marks the reader as failed for good. So a
// record's fields are read one after another, and Ok is asked once, before any of them is used.
class ByteReader {
public:
    explicit ByteReader(ByteView bytes) : m_bytes(bytes) {}

    bool Ok() const { return m_ok; }
    std::size_t Position() const { return m_position; }
    std::size_t Remaining() const { return m_bytes.size() - m_position; }

    ByteView Take(std::size_t count) {
        m_ok = m_ok && count <= Remaining();
        if (!m_ok)
            return {};
        m_position += count;
        return m_bytes.subspan(m_position - count, count);
    }

    void Skip(std::size_t count) { Take(count); }

    void Seek(std::size_t position) {
        m_ok = m_ok && position <= m_bytes.size();
        if (m_ok)
            m_position = position;
    }

    std::uint8_t U8() { return Read<std::uint8_t>(); }
    std::uint16_t U16() { return Read<std::uint16_t>(); }
    std::uint32_t U32() { return Read<std::uint32_t>(); }
    std::int16_t I16() { return Read<std::int16_t>(); }
    std::int32_t I32() { return Read<std::int32_t>(); }

private:
    template <std::integral Value>
    Value Read() {
        std::uint32_t value = 0;
        int shift = 0;
        for (const std::uint32_t byte : Take(sizeof(Value))) {
            value |= byte << shift;
            shift += 8;
        }
        return static_cast<Value>(value);
    }

    ByteView m_bytes;
    std::size_t m_position = 0;
    bool m_ok = true;
};
