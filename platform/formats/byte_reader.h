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
    explicit ByteReader(ByteView bytes) : bytes_(bytes) {}

    bool Ok() const { return ok_; }
    std::size_t Position() const { return position_; }
    std::size_t Remaining() const { return bytes_.size() - position_; }

    ByteView Take(std::size_t count) {
        ok_ = ok_ && count <= Remaining();
        if (!ok_)
            return {};
        position_ += count;
        return bytes_.subspan(position_ - count, count);
    }

    void Skip(std::size_t count) { Take(count); }

    void Seek(std::size_t position) {
        ok_ = ok_ && position <= bytes_.size();
        if (ok_)
            position_ = position;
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

    ByteView bytes_;
    std::size_t position_ = 0;
    bool ok_ = true;
};
