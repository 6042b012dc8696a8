// Builds the bytes of a cel descriptor. It needs nothing of Windows.
#pragma once

#include "tests/support/bytes.h"
#include "toolkit/formats/cel_descriptor.h"

inline Bytes CelDescriptorBytes(const CelDescriptor& cel) {
    return Bytes{}
        .I16(0x0100)
        .I32(cel.kind)
        .I16(cel.imageId, 0, cel.maskId, cel.registration.v, cel.registration.h)
        .Zeros(14)
        .U8(cel.compressed ? 1 : 0, cel.remap ? 0x80 : 0);
}
