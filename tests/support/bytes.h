// Writes the little-endian bytes of a record or file: Bytes{}.Text("BM").I32(size).I16(0, 0).
// It needs nothing of Windows, so the fuzzers' seeds are written with it too.
#pragma once

#include <string_view>
#include <vector>

#include "platform/formats/byte_reader.h"

class Bytes : public std::vector<std::uint8_t> {
public:
    using vector::vector;

    Bytes& U8(auto... values) { return (Put(values, 1), ...); }
    Bytes& I16(auto... values) { return (Put(values, 2), ...); }
    Bytes& I32(auto... values) { return (Put(values, 4), ...); }

    Bytes& Zeros(std::size_t count) {
        resize(size() + count);
        return *this;
    }

    Bytes& Text(std::string_view text) {
        insert(end(), text.begin(), text.end());
        return *this;
    }

    Bytes& Append(ByteView bytes) {
        insert(end(), bytes.begin(), bytes.end());
        return *this;
    }

    // A RIFF chunk, padded to an even length.
    Bytes& Chunk(std::string_view id, ByteView content) {
        return Text(id).I32(content.size()).Append(content).Zeros(content.size() % 2);
    }

private:
    Bytes& Put(auto value, int width) {
        for (int i = 0; i < width; ++i)
            push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> 8 * i));
        return *this;
    }
};
