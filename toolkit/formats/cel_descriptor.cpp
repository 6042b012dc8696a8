#include "toolkit/formats/cel_descriptor.h"

std::optional<CelDescriptor> ReadCelDescriptor(ByteView bytes) {
    constexpr std::size_t kVersionSize = 2;
    constexpr std::size_t kMaskIdOffset = 10;
    constexpr std::size_t kFlagsOffset = 30;
    constexpr std::uint16_t kRemapFlag = 0x8000;
    constexpr std::uint16_t kCompressionBits = 0x00FF;
    constexpr std::uint16_t kLzssCompression = 1;

    ByteReader reader{bytes};
    CelDescriptor descriptor;
    reader.Skip(kVersionSize);
    descriptor.kind = CelKind{reader.I32()};
    descriptor.imageId = reader.U16();
    reader.Seek(kMaskIdOffset);
    descriptor.maskId = reader.I16();
    descriptor.registration = {.v = reader.I16(), .h = reader.I16()};
    reader.Seek(kFlagsOffset);
    const std::uint16_t flags = reader.U16();
    descriptor.remap = (flags & kRemapFlag) != 0;
    descriptor.compressed = (flags & kCompressionBits) == kLzssCompression;
    if (!reader.Ok())
        return std::nullopt;
    return descriptor;
}
