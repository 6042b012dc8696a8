#include "platform/formats/wav.h"

#include <algorithm>

#include "platform/formats/riff.h"

namespace {

constexpr std::size_t kFormHeaderBytes = 12;
constexpr std::size_t kChunkHeaderBytes = 8;

constexpr std::uint16_t kPcmEncoding = 1;
constexpr std::uint16_t kExtensibleEncoding = 0xFFFE;

// An extensible format names its real encoding here.
constexpr std::size_t kSubformatOffset = 24;
constexpr std::size_t kLongestFormat = 40;

struct ChunkExtent {
    std::size_t offset;
    std::size_t size;  // Of the part that lies within the file.
    bool cutShort;
};

bool IsWaveForm(ByteView header) {
    ByteReader reader{header};
    const std::uint32_t magic = reader.U32();
    reader.Skip(4);  // The form's size, which recording programs often get wrong.
    return magic == FourCC("RIFF") && reader.U32() == FourCC("WAVE");
}

std::optional<ChunkExtent> LocateChunk(std::uint32_t id, std::size_t fileSize,
                                       const FileReader& read) {
    for (std::size_t offset = kFormHeaderBytes; offset + kChunkHeaderBytes <= fileSize;) {
        ByteReader header{read(offset, kChunkHeaderBytes)};
        const std::uint32_t chunkId = header.U32();
        const std::size_t claimed = header.U32();
        if (!header.Ok())
            break;
        offset += kChunkHeaderBytes;
        const std::size_t size = std::min(claimed, fileSize - offset);
        if (chunkId == id)
            return ChunkExtent{offset, size, size < claimed};
        offset += size + size % 2;  // Chunks begin at even offsets.
    }
    return std::nullopt;
}

std::optional<PcmFormat> ReadFormatChunk(ByteView chunk) {
    ByteReader reader{chunk};
    PcmFormat format;
    std::uint16_t encoding = reader.U16();
    format.channels = reader.U16();
    format.rate = reader.I32();
    reader.Skip(6);  // The bytes to a second and to a frame, which follow from the rest.
    format.bits = reader.U16();
    if (encoding == kExtensibleEncoding) {
        reader.Seek(kSubformatOffset);
        encoding = reader.U16();
    }
    if (!reader.Ok() || encoding != kPcmEncoding || !format.IsValid())
        return std::nullopt;
    return format;
}

}  // namespace

std::optional<WavLayout> ReadWavLayout(std::size_t fileSize, const FileReader& read) {
    if (fileSize < kFormHeaderBytes || !IsWaveForm(read(0, kFormHeaderBytes)))
        return std::nullopt;
    const auto formatChunk = LocateChunk(FourCC("fmt "), fileSize, read);
    const auto data = LocateChunk(FourCC("data"), fileSize, read);
    if (!formatChunk || !data)
        return std::nullopt;

    const auto format =
        ReadFormatChunk(read(formatChunk->offset, std::min(formatChunk->size, kLongestFormat)));
    if (!format || data->size < format->FrameBytes())
        return std::nullopt;
    return WavLayout{*format, data->offset, data->size - data->size % format->FrameBytes(),
                     data->cutShort};
}

std::optional<WavImage> ReadWav(ByteView file) {
    const auto layout = ReadWavLayout(file.size(), [file](std::size_t offset, std::size_t count) {
        return file.subspan(offset, count);
    });
    if (!layout || layout->cutShort)
        return std::nullopt;
    return WavImage{layout->format, file.subspan(layout->offset, layout->size)};
}
