#include "toolkit/graphics/bit_rows.h"

#include <algorithm>

namespace {

constexpr std::uint8_t kAllSet = 0xFF;

void InvertPixels(ByteSpan row, int first, int end) {
    for (int x = first; x < end;) {
        const bool wholeByte = x % 8 == 0 && end - x >= 8;
        row[x / 8] ^= wholeByte ? kAllSet : BitOfPixel(x);
        x += wholeByte ? 8 : 1;
    }
}

bool ScanRun(ByteSpan row, int x, int end, ScanDirection direction, bool value, bool change,
             int& stop) {
    stop = EndOfRun(row, x, end, direction, value);
    if (change && direction == ScanDirection::Right)
        InvertPixels(row, x, stop);
    else if (change)
        InvertPixels(row, stop + 1, x + 1);
    return stop != x;
}

}  // namespace

int EndOfRun(ByteView row, int x, int end, ScanDirection direction, bool value) {
    const int step = static_cast<int>(direction);
    const int firstOfByte = direction == ScanDirection::Right ? 0 : 7;
    const std::uint8_t sameByte = value ? kAllSet : 0;
    for (int left = std::max((end - x) * step, 0) + 1; left > 0;) {
        const int pixels = x % 8 == firstOfByte && left >= 8 && row[x / 8] == sameByte ? 8 : 1;
        if (GetMaskBit(row, x) != value)
            break;
        x += pixels * step;
        left -= pixels;
    }
    return x;
}

bool ScanRightWhileSet(ByteSpan row, int x, int end, bool change, int& stop) {
    return ScanRun(row, x, end, ScanDirection::Right, true, change, stop);
}

bool ScanRightWhileClear(ByteSpan row, int x, int end, bool change, int& stop) {
    return ScanRun(row, x, end, ScanDirection::Right, false, change, stop);
}

bool ScanLeftWhileSet(ByteSpan row, int x, int end, bool change, int& stop) {
    return ScanRun(row, x, end, ScanDirection::Left, true, change, stop);
}
