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
    Rows(const BITMAPINFOHEADER& header, Byte* bits) : bottom_(bits), stride_(DibRowBytes(header)) {
        if (header.biHeight < 0) {
            bottom_ += (-header.biHeight - 1) * stride_;
            stride_ = -stride_;
        }
    }

    Byte* operator[](std::ptrdiff_t row) const { return bottom_ + row * stride_; }
    std::ptrdiff_t Stride() const { return stride_; }

private:
    Byte* bottom_;
    std::ptrdiff_t stride_;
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
        : scaling_(columns.scaling), strip_(strip), start_(columns.Source(strip.first)) {
        if (scaling_ != Scaling::Stretch)
            return;
        for (std::size_t x = 0; x < strip.count; ++x)
            columns_[x] = static_cast<std::uint32_t>(columns.Source(strip.first + x) - start_);
    }

    // The result lasts until the next call.
    const std::uint8_t* Scale(const std::uint8_t* row) {
        const std::uint8_t* from = row + start_ * sizeof(Pixel);
        if (scaling_ == Scaling::Same)
            return from;
        if (row != lastRow_)
            Fill(from);
        lastRow_ = row;
        return line_.data() + Lead() * sizeof(Pixel);
    }

private:
    // A strip may begin on the second copy of a doubled pixel.
    std::size_t Lead() const { return scaling_ == Scaling::Double && strip_.first % 2 != 0; }

    void Fill(const std::uint8_t* from) {
        if (scaling_ == Scaling::Double)
            DoubleRow<Pixel>(line_.data(), from, (Lead() + strip_.count + 1) / 2);
        else if (scaling_ == Scaling::Half)
            HalveRow<Pixel>(line_.data(), from, strip_.count);
        else
            GatherRow<Pixel>(line_.data(), from, {columns_.data(), strip_.count});
    }

    Scaling scaling_;
    Strip strip_;
    std::size_t start_;
    const std::uint8_t* lastRow_ = nullptr;
    std::array<std::uint32_t, kStripWidth> columns_;
    std::array<std::uint8_t, (kStripWidth + 2) * sizeof(Pixel)> line_;
};

template <typename Pixel>
class Blitter {
public:
    Blitter(const BlitTarget& target, const BlitSource& source, const BlitPlan& plan)
        : target_(target.header, target.bits.data()),
          source_(source.header, source.bits.data()),
          plan_(plan) {}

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
        const int pairs = plan_.columns.scaling == Scaling::Double ? 1 : 0;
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
        return target_[plan_.rows.Target(row)] + plan_.columns.Target(column) * sizeof(Pixel);
    }

    // Possible when the rows follow one another without a gap on both sides.
    bool CopyAsOneBlock() const {
        const auto& [columns, rows] = plan_;
        const std::int64_t rowBytes = (columns.endStep - columns.firstStep) * sizeof(Pixel);
        if (columns.scaling != Scaling::Same || rows.scaling != Scaling::Same ||
            rowBytes != target_.Stride() || rowBytes != source_.Stride())
            return false;
        std::memmove(TargetAt(columns.firstStep, rows.firstStep),
                     source_[rows.Source(rows.firstStep)],
                     rowBytes * (rows.endStep - rows.firstStep));
        return true;
    }

    void ForEachRow(auto write) const {
        // A copy, which the compiler knows that no pixel written can change.
        const Blitter self = *this;
        const auto& [columns, rows] = self.plan_;
        for (std::int64_t first = columns.firstStep; first < columns.endStep;
             first += kStripWidth) {
            const auto count = std::min<std::int64_t>(columns.endStep - first, kStripWidth);
            const Strip strip{first, static_cast<std::size_t>(count)};
            RowScaler<Pixel> scaler{columns, strip};
            for (std::int64_t row = rows.firstStep; row < rows.endStep; ++row)
                write(self.TargetAt(first, row), scaler.Scale(self.source_[rows.Source(row)]),
                      strip, row);
        }
    }

    Rows<std::uint8_t> target_;
    Rows<const std::uint8_t> source_;
    BlitPlan plan_;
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
