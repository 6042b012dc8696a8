// A copy of a monochrome bitmap's bits: top row first, 0 for black and 1 for white.
#pragma once

#include <optional>

#include "platform/win32/gdi_types.h"
#include "toolkit/core/memory.h"

struct MaskLayout {
    RECT rect{};
    int stride = 0;

    // None unless the bitmap is monochrome and its bits are less than 64 KB.
    static std::optional<MaskLayout> Of(HBITMAP mask);

    std::size_t Size() const { return stride * rect.bottom; }
    auto Row(auto bits, int y) const { return bits.subspan(y * stride, stride); }
};

class MaskBits {
public:
    // None for a bitmap without a MaskLayout, and when there is no memory.
    static std::optional<MaskBits> Read(HBITMAP mask);

    const MaskLayout& Layout() const { return layout_; }
    ByteSpan Bytes() const { return {block_.get(), layout_.Size()}; }
    ByteSpan Row(int y) const { return layout_.Row(Bytes(), y); }

    void WriteTo(HBITMAP mask) const;

private:
    MaskBits(const MaskLayout& layout, LockedBlock block)
        : layout_(layout), block_(std::move(block)) {}

    MaskLayout layout_;
    LockedBlock block_;
};
