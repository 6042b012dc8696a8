#include "platform/formats/wav.h"

#include "platform/formats/riff.h"

namespace {

constexpr std::uint16_t kPcmEncoding = 1;
constexpr std::uint16_t kExtensibleEncoding = 0xFFFE;

// An extensible format names its real encoding here.
constexpr std::size_t kSubformatOffset = 24;

}  // namespace

std::optional<PcmFormat> ReadWavFormat(ByteView chunk) {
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

std::optional<WavImage> ReadWav(ByteView file) {
    const auto formatChunk = FindRiffChunk(file, FourCC("WAVE"), FourCC("fmt "));
    const auto data = FindRiffChunk(file, FourCC("WAVE"), FourCC("data"));
    if (!formatChunk || !data)
        return std::nullopt;

    const auto format = ReadWavFormat(*formatChunk);
    if (!format || data->size() < format->FrameBytes())
        return std::nullopt;
    return WavImage{*format, data->first(data->size() - data->size() % format->FrameBytes())};
}
