// Reads compressed resources: a header, and behind it a stream of LZSS tokens.
#pragma once

#include <array>

#include "platform/formats/byte_reader.h"

// The defaults are those of a CompressedBlock's stream.
struct LzssFormat {
    int indexBits = 12;
    int lengthBits = 4;
    std::uint32_t endCode = 0;
    std::uint32_t breakEven = 1;  // A match is this much, and one more, longer than its code says.
};

using LzssWindow = std::array<std::uint8_t, 4096>;

// All of it is zero or empty for bytes that do not begin with such a header.
struct CompressedBlock {
    bool hasHeader = false;
    std::uint32_t packedSize = 0;
    std::uint32_t unpackedSize = 0;
    ByteView stream;  // Empty when the version is unknown, or the packed size passes the block.
};

CompressedBlock ReadCompressedBlock(ByteView block);

// The header's unpacked size is trusted: a stream may end before it, and the bytes that it did not
// write are 0. False when the stream would write past the destination or runs out before its end
// token. The window must not be empty, and a field has at most 24 bits.
[[nodiscard]] bool LzssDecode(ByteView stream, std::span<std::uint8_t> destination,
                              std::span<std::uint8_t> window, const LzssFormat& format = {});
