#include "toolkit/gdi/lzss_unpacker.h"

std::size_t CMoxLzssUnpacker::UnpackedSize(ByteView block) const {
    return ReadCompressedBlock(block).unpackedSize;
}

std::size_t CMoxLzssUnpacker::PackedSize(ByteView block) const {
    return ReadCompressedBlock(block).packedSize;
}

ByteView CMoxLzssUnpacker::Payload(ByteView block) const {
    return ReadCompressedBlock(block).stream;
}

Status CMoxLzssUnpacker::Unpack(ByteView block, LockedBlock& out) {
    const CompressedBlock compressed = ReadCompressedBlock(block);
    // Without a stream there is nothing to decode, so nothing to allocate for.
    if (compressed.hasHeader && compressed.stream.empty()) {
        out.reset();
        return StatusUnsupported;
    }
    return CMoxUnpacker::Unpack(block, out);
}

Status CMoxLzssUnpacker::Decode(ByteView block, ByteSpan destination) {
    const std::size_t size = UnpackedSize(block);
    if (size > destination.size() || !LzssDecode(Payload(block), destination.first(size), m_window))
        return StatusUnsupported;
    return StatusOk;
}
