// The inner loops of the blitters, each over one row. They have no branches, so that the compiler
// turns them into vector instructions; scripts/bench shows whether it still does.
#pragma once

#include <cstdint>
#include <cstring>
#include <span>

// The bits of a packed DIB need not be aligned.
template <typename Pixel>
Pixel LoadPixel(const std::uint8_t* row, std::size_t x) {
    Pixel pixel;
    std::memcpy(&pixel, row + x * sizeof(Pixel), sizeof(Pixel));
    return pixel;
}

template <typename Pixel>
void StorePixel(std::uint8_t* row, std::size_t x, Pixel pixel) {
    std::memcpy(row + x * sizeof(Pixel), &pixel, sizeof(Pixel));
}

template <typename Pixel>
void CopyRowKeyed(std::uint8_t* to, const std::uint8_t* from, std::size_t count, Pixel key) {
#pragma GCC unroll 4
    for (std::size_t x = 0; x < count; ++x) {
        const auto pixel = LoadPixel<Pixel>(from, x);
        const auto behind = LoadPixel<Pixel>(to, x);
        StorePixel<Pixel>(to, x, pixel == key ? behind : pixel);
    }
}

// Reads `count` pixels.
template <typename Pixel>
void DoubleRow(std::uint8_t* to, const std::uint8_t* from, std::size_t count) {
    for (std::size_t x = 0; x < count; ++x) {
        const auto pixel = LoadPixel<Pixel>(from, x);
        StorePixel(to, 2 * x, pixel);
        StorePixel(to, 2 * x + 1, pixel);
    }
}

// Writes `count` pixels.
template <typename Pixel>
void HalveRow(std::uint8_t* to, const std::uint8_t* from, std::size_t count) {
    for (std::size_t x = 0; x < count; ++x)
        StorePixel(to, x, LoadPixel<Pixel>(from, 2 * x));
}

// The one loop that has no vector form.
template <typename Pixel>
void GatherRow(std::uint8_t* to, const std::uint8_t* from, std::span<const std::uint32_t> columns) {
    const std::size_t count = columns.size();
#pragma GCC unroll 8
    for (std::size_t x = 0; x < count; ++x)
        StorePixel(to, x, LoadPixel<Pixel>(from, columns[x]));
}
