#include "toolkit/blit/blitter.h"

#include <array>
#include <cstdlib>
#include <optional>

#include "toolkit/blit/blit_plan.h"
#include "toolkit/blit/pixel_rows.h"
#include "toolkit/gdi/dib_header.h"

namespace {

// A wider blit goes in strips, so that a scaled row fits on the stack.
constexpr int kStripWidth = 1024;

// The rows of a bitmap, counted from the bottom one.
template <typename Byte>
class Rows {
public:
    Rows(const BITMAPINFOHEADER& header, Byte* bits)
        : m_bottom(bits), m_stride(DibRowBytes(header)) {
        if (header.biHeight < 0) {
            m_bottom += (-header.biHeight - 1) * m_stride;
            m_stride = -m_stride;
        }
    }

    Byte* operator[](std::ptrdiff_t row) const { return m_bottom + row * m_stride; }
    std::ptrdiff_t Stride() const { return m_stride; }

private:
    Byte* m_bottom;
    std::ptrdiff_t m_stride;
};

// Some columns of a blit, as steps of its plan.
struct Strip {
    std::int64_t first;
    std::size_t count;
};

// Brings source rows to the target's width, for one strip.
template <typename Pixel>
class RowScaler {
public:
    RowScaler(const BlitAxis& columns, Strip strip)
        : m_scaling(columns.scaling), m_strip(strip), m_start(columns.Source(strip.first)) {
        if (m_scaling != Scaling::Stretch)
            return;
        for (std::size_t x = 0; x < strip.count; ++x)
            m_columns[x] = static_cast<std::uint32_t>(columns.Source(strip.first + x) - m_start);
    }

    // The result lasts until the next call.
    const std::uint8_t* Scale(const std::uint8_t* row) {
        const std::uint8_t* from = row + m_start * sizeof(Pixel);
        if (m_scaling == Scaling::Same)
            return from;
        if (row != m_lastRow)
            Fill(from);
        m_lastRow = row;
        return m_line.data() + Lead() * sizeof(Pixel);
    }

private:
    // A strip may begin on the second copy of a doubled pixel.
    std::size_t Lead() const { return m_scaling == Scaling::Double && m_strip.first % 2 != 0; }

    void Fill(const std::uint8_t* from) {
        if (m_scaling == Scaling::Double)
            DoubleRow<Pixel>(m_line.data(), from, (Lead() + m_strip.count + 1) / 2);
        else if (m_scaling == Scaling::Half)
            HalveRow<Pixel>(m_line.data(), from, m_strip.count);
        else
            GatherRow<Pixel>(m_line.data(), from, {m_columns.data(), m_strip.count});
    }

    Scaling m_scaling;
    Strip m_strip;
    std::size_t m_start;
    const std::uint8_t* m_lastRow = nullptr;
    std::array<std::uint32_t, kStripWidth> m_columns;
    std::array<std::uint8_t, (kStripWidth + 2) * sizeof(Pixel)> m_line;
};

template <typename Pixel>
class Blitter {
public:
    Blitter(const BlitTarget& target, const BlitSource& source, const BlitPlan& plan)
        : m_target(target.header, target.bits.data()),
          m_source(source.header, source.bits.data()),
          m_plan(plan) {}

    void Copy() const {
        if (CopyAsOneBlock())
            return;
        ForEachRow([](std::uint8_t* to, const std::uint8_t* from, Strip strip, std::int64_t) {
            std::memmove(to, from, strip.count * sizeof(Pixel));
        });
    }

    void CopyKeyed(Pixel key) const {
        ForEachRow([key](std::uint8_t* to, const std::uint8_t* from, Strip strip, std::int64_t) {
            CopyRowKeyed(to, from, strip.count, key);
        });
    }

    void CopyMasked(ByteView mask, std::int64_t maskStride, int key) const {
        const int pairs = m_plan.columns.scaling == Scaling::Double ? 1 : 0;
        const int hidden = IsKey(key) ? key : kNoKey;
        ForEachRow([&](std::uint8_t* to, const std::uint8_t* from, Strip strip, std::int64_t row) {
            const std::uint8_t* bits = mask.data() + row * maskStride;
            for (std::size_t x = 0; x < strip.count; ++x) {
                const std::uint64_t bit = (strip.first + x) >> pairs;
                const auto pixel = LoadPixel<Pixel>(from, x);
                if ((bits[bit / 8] & 0x80 >> bit % 8) != 0 && pixel != hidden)
                    StorePixel(to, x, pixel);
            }
        });
    }

private:
    std::uint8_t* TargetAt(std::int64_t column, std::int64_t row) const {
        return m_target[m_plan.rows.Target(row)] + m_plan.columns.Target(column) * sizeof(Pixel);
    }

    // Possible when the rows follow one another without a gap on both sides.
    bool CopyAsOneBlock() const {
        const auto& [columns, rows] = m_plan;
        const std::int64_t rowBytes = (columns.endStep - columns.firstStep) * sizeof(Pixel);
        if (columns.scaling != Scaling::Same || rows.scaling != Scaling::Same ||
            rowBytes != m_target.Stride() || rowBytes != m_source.Stride())
            return false;
        std::memmove(TargetAt(columns.firstStep, rows.firstStep),
                     m_source[rows.Source(rows.firstStep)],
                     rowBytes * (rows.endStep - rows.firstStep));
        return true;
    }

    void ForEachRow(auto write) const {
        // A copy, which the compiler knows that no pixel written can change.
        const Blitter self = *this;
        const auto& [columns, rows] = self.m_plan;
        for (std::int64_t first = columns.firstStep; first < columns.endStep;
             first += kStripWidth) {
            const auto count = std::min<std::int64_t>(columns.endStep - first, kStripWidth);
            const Strip strip{first, static_cast<std::size_t>(count)};
            RowScaler<Pixel> scaler{columns, strip};
            for (std::int64_t row = rows.firstStep; row < rows.endStep; ++row)
                write(self.TargetAt(first, row), scaler.Scale(self.m_source[rows.Source(row)]),
                      strip, row);
        }
    }

    Rows<std::uint8_t> m_target;
    Rows<const std::uint8_t> m_source;
    BlitPlan m_plan;
};

template <typename Pixel>
bool HoldsPixels(const BITMAPINFOHEADER& header, ByteView bits) {
    return header.biBitCount == 8 * sizeof(Pixel) && HoldsRows(header, bits);
}

template <typename Pixel>
BlitResult Blit(const BlitTarget& target, const RECT& to, const BlitSource& source,
                const RECT& from, std::optional<ByteView> mask, int key) {
    if (to.bottom <= 0)
        return BlitResult::AboveTarget;
    if (!HoldsPixels<Pixel>(target.header, target.bits) ||
        !HoldsPixels<Pixel>(source.header, source.bits))
        return BlitResult::Done;
    const BlitPlan plan = PlanBlit(target, to, source, from);
    if (plan.IsEmpty())
        return BlitResult::Done;

    const Blitter<Pixel> blitter{target, source, plan};
    if (mask) {
        const std::int64_t stride = RowBytes(std::int64_t{to.right} - to.left);
        if (stride * (std::int64_t{to.bottom} - to.top) <= std::ssize(*mask))
            blitter.CopyMasked(*mask, stride, key);
    } else if (IsKey(key)) {
        blitter.CopyKeyed(static_cast<Pixel>(key));
    } else {
        blitter.Copy();
    }
    return BlitResult::Done;
}

}  // namespace

bool BlitDib(const BlitTarget& target, const RECT& to, const BlitSource& source, const RECT& from,
             int key) {
    const int depth = target.header.biBitCount;
    if (depth != source.header.biBitCount || (depth != 8 && depth != 16))
        return false;
    (depth == 8 ? BlitDib8Keyed : BlitDib16Keyed)(target, to, source, from, key);
    return true;
}

BlitResult BlitDib8(const BlitTarget& target, const RECT& to, const BlitSource& source,
                    const RECT& from) {
    return Blit<std::uint8_t>(target, to, source, from, std::nullopt, kNoKey);
}

BlitResult BlitDib16(const BlitTarget& target, const RECT& to, const BlitSource& source,
                     const RECT& from) {
    return Blit<std::uint16_t>(target, to, source, from, std::nullopt, kNoKey);
}

BlitResult BlitDib8Keyed(const BlitTarget& target, const RECT& to, const BlitSource& source,
                         const RECT& from, int key) {
    return Blit<std::uint8_t>(target, to, source, from, std::nullopt, key);
}

BlitResult BlitDib16Keyed(const BlitTarget& target, const RECT& to, const BlitSource& source,
                          const RECT& from, int key) {
    return Blit<std::uint16_t>(target, to, source, from, std::nullopt, key);
}

BlitResult BlitDib8Masked(const BlitTarget& target, const RECT& to, const BlitSource& source,
                          const RECT& from, ByteView mask) {
    return Blit<std::uint8_t>(target, to, source, from, mask, kNoKey);
}

BlitResult BlitDib16Masked(const BlitTarget& target, const RECT& to, const BlitSource& source,
                           const RECT& from, ByteView mask) {
    return Blit<std::uint16_t>(target, to, source, from, mask, kNoKey);
}

BlitResult BlitDib8MaskedKeyed(const BlitTarget& target, const RECT& to, const BlitSource& source,
                               const RECT& from, ByteView mask, int key) {
    return Blit<std::uint8_t>(target, to, source, from, mask, key);
}

BlitResult BlitDib16MaskedKeyed(const BlitTarget& target, const RECT& to, const BlitSource& source,
                                const RECT& from, ByteView mask, int key) {
    return Blit<std::uint16_t>(target, to, source, from, mask, key);
}

void KeyedCopyRows8(const std::uint8_t* source, std::uint8_t* target, int sourceStride, int rows,
                    int targetStride, int pixelsPerRow, std::uint8_t key) {
    const int count = std::min({pixelsPerRow, sourceStride, targetStride});
    if (count < 1)
        return;
    for (std::ptrdiff_t row = 0; row < rows; ++row)
        CopyRowKeyed(target + row * targetStride, source + row * sourceStride, count, key);
}
