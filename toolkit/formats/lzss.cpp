#include "toolkit/formats/lzss.h"

#include <algorithm>

#include "platform/formats/riff.h"

namespace {

constexpr std::uint32_t kBlockMagic = FourCC("dilS");
constexpr std::uint16_t kPlainVersion = 0x0100;
constexpr std::uint16_t kPaddedVersion = 0x0101;  // Two unused bytes come before the stream.

// Reads the most significant bit first. Past the end it gives zeros, and is no longer Ok.
class BitReader {
public:
    explicit BitReader(ByteView bytes) : m_bytes(bytes) {}

    bool Ok() const { return m_next <= m_bytes.size(); }

    std::uint32_t Read(int count) {
        for (; m_held < count; m_held += 8, ++m_next)
            m_bits = m_bits << 8 | (m_next < m_bytes.size() ? m_bytes[m_next] : 0);
        m_held -= count;
        return m_bits >> m_held & ((1U << count) - 1);
    }

private:
    ByteView m_bytes;
    std::size_t m_next = 0;
    std::uint32_t m_bits = 0;
    int m_held = 0;
};

}  // namespace

CompressedBlock ReadCompressedBlock(ByteView block) {
    ByteReader reader{block};
    const std::uint16_t version = reader.U16();
    const std::uint32_t magic = reader.U32();
    const std::uint32_t packedSize = reader.U32();
    const std::uint32_t unpackedSize = reader.U32();
    if (!reader.Ok() || magic != kBlockMagic)
        return {};

    if (version == kPaddedVersion)
        reader.Skip(2);
    const bool known = version == kPlainVersion || version == kPaddedVersion;
    return {true, packedSize, unpackedSize, known ? reader.Take(packedSize) : ByteView{}};
}

bool LzssDecode(ByteView stream, std::span<std::uint8_t> destination,
                std::span<std::uint8_t> window, const LzssFormat& format) {
    BitReader bits{stream};
    std::size_t written = 0;
    const auto after = [&](std::size_t index) { return index + 1 < window.size() ? index + 1 : 0; };
    std::size_t position = after(0);
    const auto put = [&](std::uint8_t byte) {
        destination[written++] = window[position] = byte;
        position = after(position);
    };

    while (bits.Ok()) {
        if (bits.Read(1) == 1) {
            if (written == destination.size())
                return false;
            put(static_cast<std::uint8_t>(bits.Read(8)));
            continue;
        }

        const std::uint32_t start = bits.Read(format.indexBits);
        if (start == format.endCode) {
            std::ranges::fill(destination.subspan(written), 0);
            return bits.Ok();
        }
        std::size_t length = bits.Read(format.lengthBits) + format.breakEven + 1;
        if (length > destination.size() - written)
            return false;
        // Byte by byte: a match may go on into the bytes that it writes itself.
        for (std::size_t from = start % window.size(); length > 0; --length, from = after(from))
            put(window[from]);
    }
    return false;
}
