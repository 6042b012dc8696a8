#include "platform/formats/riff.h"

#include <algorithm>

namespace {

constexpr std::size_t kFormHeaderBytes = 12;
constexpr std::size_t kChunkHeaderBytes = 8;

bool HasForm(const RiffFile& file, std::uint32_t form) {
    if (file.size < kFormHeaderBytes)
        return false;
    ByteReader header{file.read(0, kFormHeaderBytes)};
    const std::uint32_t magic = header.U32();
    header.Skip(4);  // The form's size, which recording programs often get wrong.
    return magic == FourCC("RIFF") && header.U32() == form;
}

}  // namespace

RiffFile RiffFileOver(ByteView bytes) {
    return {bytes.size(), [bytes](std::size_t offset, std::size_t count) {
                return bytes.subspan(offset, count);
            }};
}

std::optional<RiffChunk> FindRiffChunk(const RiffFile& file, std::uint32_t form, std::uint32_t id) {
    if (!HasForm(file, form))
        return std::nullopt;
    for (std::size_t offset = kFormHeaderBytes; offset + kChunkHeaderBytes <= file.size;) {
        ByteReader header{file.read(offset, kChunkHeaderBytes)};
        const std::uint32_t chunkId = header.U32();
        const std::size_t claimed = header.U32();
        if (!header.Ok())
            break;
        offset += kChunkHeaderBytes;
        const std::size_t size = std::min(claimed, file.size - offset);
        if (chunkId == id)
            return RiffChunk{offset, size, size < claimed};
        offset += size + size % 2;  // Chunks begin at even offsets.
    }
    return std::nullopt;
}
