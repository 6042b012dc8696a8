// Splits a recording into the band of the two tones and the band of the clicks that sound over
// them, each as the recording holds it, in time with it.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

// The filter reaches this many samples to each side, and spreads a sudden change over twice that.
constexpr std::size_t kBandReach = 25;

// Below about 1.5 kHz. Beyond the recording's ends it is taken as silent.
std::vector<double> LowBand(std::span<const std::int16_t> recording, int rate);

// What the low band leaves, rounded.
std::vector<std::int16_t> HighBand(std::span<const std::int16_t> recording,
                                   std::span<const double> lowBand);
