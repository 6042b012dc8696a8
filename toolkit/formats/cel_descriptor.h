// The record that names a cel's kind, its image and its mask.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/formats/byte_reader.h"
#include "toolkit/core/point.h"

// A record may hold any other number too.
enum class CelKind : std::int32_t {
    PackedDib = 135,
    Bitmap = 136,
    Compressed = 321,
    RawDib = 322,
    DibSection = 323,
};

struct CelDescriptor {
    CelKind kind = CelKind::Bitmap;
    int imageId = 0;
    int maskId = 0;
    Point registration;

    // Only the DIB cels heed these two.
    bool remap = false;       // translate the image's colours to the stage's palette
    bool compressed = false;  // the image is an LZSS-compressed resource

    bool HasMask() const { return maskId >= 1; }

    friend bool operator==(const CelDescriptor&, const CelDescriptor&) = default;
};

// Nothing when the record is too short.
std::optional<CelDescriptor> ReadCelDescriptor(ByteView bytes);
