// The WAV files of mono sounds, and their levels on the 16-bit scale: the sounds that the benchmark
// makes for itself, and the catalog's own as the recording is to hold them.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/formats/byte_reader.h"

// Of 16 bits; the levels are clipped to that scale.
std::vector<std::uint8_t> WavFileOf(const std::vector<int>& levels, int rate);

// Throws when the file is not a mono sound at the rate.
std::vector<int> LevelsOf(ByteView file, int rate);
