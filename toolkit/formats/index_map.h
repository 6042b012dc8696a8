// Translates the colour indices of an image's pixels, in place, through a table.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "toolkit/formats/color_entry.h"

using IndexMap = std::array<std::uint8_t, kMaxColors>;

void MapBits8(std::span<std::uint8_t> bits, const IndexMap& table);
void MapBits4(std::span<std::uint8_t> bits, const IndexMap& table);
void MapRle8(std::span<std::uint8_t> data, const IndexMap& table);

// RLE4 data keeps its indices.
inline void MapRle4(std::span<std::uint8_t> /*data*/, const IndexMap& /*table*/) {}
