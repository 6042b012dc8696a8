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
    int Roll(int least, int most) { return std::uniform_int_distribution{least, most}(m_engine); }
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
    std::mt19937 m_engine{1};
};

// A DIB whose bits lie against a page that cannot be touched.
class GuardedDib {
public:
    explicit GuardedDib(const TestDib& dib,
                        GuardedBuffer::Guard guard = GuardedBuffer::Guard::After)
        : m_header(MakeDibInfo(ReadDib(dib.Packed()).value()).header), m_bits(dib.Bits(), guard) {}

    BlitSource Source() const { return {m_header, m_bits.Span()}; }
    BlitTarget Target() const { return {m_header, m_bits.Span()}; }
    BlitTarget Target(const RECT& clip) const { return {m_header, m_bits.Span(), clip}; }
    Bytes Bits() const { return Bytes{}.Append(m_bits.Span()); }

private:
    BITMAPINFOHEADER m_header;
    GuardedBuffer m_bits;
};

inline RECT RectOf(const Pixels& pixels) {
    return {0, 0, static_cast<LONG>(pixels.front().size()), static_cast<LONG>(pixels.size())};
}
