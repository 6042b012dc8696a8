// The resource that names the cels of an animation, in the order of its frames.
#pragma once

#include <vector>

#include "platform/formats/byte_reader.h"
#include "toolkit/core/status.h"
#include "toolkit/formats/cel_descriptor.h"

struct CelListRecord {
    CelKind celKind{};  // only a note: each cel's own descriptor decides its class
    int mode = 0;
    std::vector<int> celIds{};
};

Status ReadCelListRecord(ByteView bytes, CelListRecord& record);
