// Builds LZSS streams and the compressed resources that hold them. It needs nothing of Windows.
#pragma once

#include <algorithm>

#include "tests/support/bytes.h"

// Writes tokens one by one: LzssWriter{}.Literal('A').Match(1, 5).End().
class LzssWriter {
public:
    LzssWriter& Literal(int byte) { return Bits(1, 1).Bits(byte, 8); }

    // The first byte of the output has position 1.
    LzssWriter& Match(int position, int length) {
        return Bits(0, 1).Bits(position, 12).Bits(length - 2, 4);
    }

    Bytes End() { return Bits(0, 1).Bits(0, 12).m_stream; }

private:
    LzssWriter& Bits(int value, int count) {
        for (int bit = count - 1; bit >= 0; --bit, ++m_written) {
            m_stream.resize(m_written / 8 + 1);
            m_stream.back() |= (value >> bit & 1) << (7 - m_written % 8);
        }
        return *this;
    }

    Bytes m_stream;
    std::size_t m_written = 0;
};

// Takes the longest match among the last few bytes, which is quick and good enough for tests.
inline Bytes EncodeLzss(ByteView data) {
    constexpr int kWindow = 4096;
    constexpr int kLongest = 17;
    constexpr int kLookBack = 64;
    const int size = data.size();
    LzssWriter writer;
    for (int at = 0; at < size;) {
        int bestLength = 1;
        int bestPosition = 0;
        for (int from = std::max(0, at - kLookBack); from < at; ++from) {
            int length = 0;
            while (length < kLongest && at + length < size &&
                   data[from + length] == data[at + length])
                ++length;
            if (const int position = (from + 1) % kWindow; length > bestLength && position != 0) {
                bestLength = length;
                bestPosition = position;
            }
        }
        if (bestPosition != 0)
            writer.Match(bestPosition, bestLength);
        else
            writer.Literal(data[at]);
        at += bestLength;
    }
    return writer.End();
}

inline Bytes BlockOfStream(ByteView stream, std::size_t unpackedSize, int version = 0x0100) {
    Bytes block = Bytes{}.I16(version).Text("dilS").I32(stream.size(), unpackedSize);
    return block.Zeros(version == 0x0101 ? 2 : 0).Append(stream);
}

inline Bytes CompressedResource(ByteView data, int version = 0x0100) {
    return BlockOfStream(EncodeLzss(data), data.size(), version);
}
