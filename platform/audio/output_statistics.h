// What a driver's output has been through since the driver opened, for those who measure it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/formats/wav.h"

struct AudioDriver;

struct OutputStatistics {
    // What the driver's devices play, into which the mixer converts every sample.
    PcmFormat format;

    // The times that the device had played all that it was given while a block was due.
    std::uint64_t underruns = 0;

    // The blocks that it keeps queued while sound plays now.
    std::size_t blocks = 0;

    // The times that a sound was ended or stopped on a device that it shared with another, and so
    // was heard for as long as that device had queued.
    std::uint64_t sharedStops = 0;
};

OutputStatistics GetOutputStatistics(const AudioDriver* driver);
