// What a driver's output has been through since the driver opened, for those who measure it.
#pragma once

#include <cstddef>
#include <cstdint>

struct AudioDriver;

struct OutputStatistics {
    // The times that the device had played all that it was given while a block was due.
    std::uint64_t underruns = 0;

    // The blocks that it keeps queued while sound plays now.
    std::size_t blocks = 0;
};

OutputStatistics GetOutputStatistics(const AudioDriver* driver);
