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

    const MaskLayout& Layout() const { return m_layout; }
    ByteSpan Bytes() const { return {m_block.get(), m_layout.Size()}; }
    ByteSpan Row(int y) const { return m_layout.Row(Bytes(), y); }

    void WriteTo(HBITMAP mask) const;

private:
    MaskBits(const MaskLayout& layout, LockedBlock block)
        : m_layout(layout), m_block(std::move(block)) {}

    MaskLayout m_layout;
    LockedBlock m_block;
};
