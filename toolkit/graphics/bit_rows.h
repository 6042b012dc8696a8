// Reads and changes a row of 1-bit pixels, whose first pixel is the top bit of its first byte.
#pragma once

#include "toolkit/core/memory.h"

constexpr std::uint8_t BitOfPixel(int x) {
    return 0x80 >> x % 8;
}

constexpr bool GetMaskBit(ByteView row, int x) {
    return (row[x / 8] & BitOfPixel(x)) != 0;
}

constexpr void SetMaskBit(ByteSpan row, int x) {
    row[x / 8] |= BitOfPixel(x);
}

constexpr void ClearMaskBit(ByteSpan row, int x) {
    row[x / 8] &= ~BitOfPixel(x);
}

enum class ScanDirection { Left = -1, Right = 1 };

// The first pixel from x to `end`, both included, that does not have the value; one beyond `end`
// when all have it. An end that lies behind x counts as x.
int EndOfRun(ByteView row, int x, int end, ScanDirection direction, bool value);

// These put the end of the run in `stop`, and with `change` invert the pixels that they passed.
// False when the run is empty.
bool ScanRightWhileSet(ByteSpan row, int x, int end, bool change, int& stop);
bool ScanRightWhileClear(ByteSpan row, int x, int end, bool change, int& stop);
bool ScanLeftWhileSet(ByteSpan row, int x, int end, bool change, int& stop);
