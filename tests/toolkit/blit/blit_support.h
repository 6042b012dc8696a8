// Generated bitmaps and rectangles for holding the blitters against their rules.
#pragma once

#include <algorithm>
#include <random>

#include "tests/support/guarded_buffer.h"
#include "tests/support/toolkit/dibs.h"
#include "toolkit/blit/surfaces.h"
#include "toolkit/gdi/dib_header.h"

class Dice {
public:
    int Roll(int least, int most) { return std::uniform_int_distribution{least, most}(engine_); }
    bool OneIn(int chances) { return Roll(1, chances) == 1; }

    RECT RectOfSize(SIZE size, int least, int most) {
        return RectAt({Roll(least, most), Roll(least, most)}, size);
    }

    Pixels PixelsOf(SIZE size, const std::vector<std::uint32_t>& values) {
        Pixels pixels = SolidPixels(size.cx, size.cy, 0);
        for (auto& row : pixels)
            std::ranges::generate(row, [&] { return values[Roll(0, values.size() - 1)]; });
        return pixels;
    }

    GuardedBuffer::Guard Guard() {
        return OneIn(2) ? GuardedBuffer::Guard::After : GuardedBuffer::Guard::Before;
    }

private:
    std::mt19937 engine_{1};
};

// A DIB whose bits lie against a page that cannot be touched.
class GuardedDib {
public:
    explicit GuardedDib(const TestDib& dib,
                        GuardedBuffer::Guard guard = GuardedBuffer::Guard::After)
        : header_(MakeDibInfo(ReadDib(dib.Packed()).value()).header), bits_(dib.Bits(), guard) {}

    BlitSource Source() const { return {header_, bits_.Span()}; }
    BlitTarget Target() const { return {header_, bits_.Span()}; }
    BlitTarget Target(const RECT& clip) const { return {header_, bits_.Span(), clip}; }
    Bytes Bits() const { return Bytes{}.Append(bits_.Span()); }

private:
    BITMAPINFOHEADER header_;
    GuardedBuffer bits_;
};

inline RECT RectOf(const Pixels& pixels) {
    return {0, 0, static_cast<LONG>(pixels.front().size()), static_cast<LONG>(pixels.size())};
}
