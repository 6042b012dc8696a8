// What a driver's output has been through since the driver opened, for those who measure it.
#pragma once

#include <cstdint>

struct AudioDriver;

struct OutputStatistics {
    // The times that the device had played all that it was given while a block was due.
    std::uint64_t underruns = 0;
};

OutputStatistics GetOutputStatistics(const AudioDriver* driver);
