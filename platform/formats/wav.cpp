#include "platform/formats/wav.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kWaveForm = FourCC("WAVE");

constexpr std::uint16_t kPcmEncoding = 1;
constexpr std::uint16_t kExtensibleEncoding = 0xFFFE;

// An extensible format names its real encoding here.
constexpr std::size_t kSubformatOffset = 24;
constexpr std::size_t kLongestFormat = 40;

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

std::optional<WavLayout> ReadWavLayout(const RiffFile& file) {
    const auto formatChunk = FindRiffChunk(file, kWaveForm, FourCC("fmt "));
    const auto data = FindRiffChunk(file, kWaveForm, FourCC("data"));
    if (!formatChunk || !data)
        return std::nullopt;

    const auto format = ReadFormatChunk(
        file.read(formatChunk->offset, std::min(formatChunk->size, kLongestFormat)));
    if (!format || data->size < format->FrameBytes())
        return std::nullopt;
    return WavLayout{*format, data->offset, data->size - data->size % format->FrameBytes(),
                     data->cutShort};
}

std::optional<WavImage> ReadWav(ByteView file) {
    const auto layout = ReadWavLayout(RiffFileOver(file));
    if (!layout || layout->cutShort)
        return std::nullopt;
    return WavImage{layout->format, file.subspan(layout->offset, layout->size)};
}
