// Under Wine, selecting a colour bitmap into a device context takes a hundred times as long as
// drawing a small one. So the bitmaps drawn last stay selected, each in a device context of its
// own. A bitmap is let go before it is selected anywhere else, its bits are read or it is deleted.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "toolkit/gdi/bitmap_dc.h"

class HeldBitmaps : Pinned {
public:
    explicit HeldBitmaps(std::size_t capacity) : m_slots(capacity) {}

    // A device context that has the bitmap selected, or null when it cannot be selected. Holding a
    // new bitmap lets go of the one used longest ago when all the slots are taken.
    HDC Hold(HBITMAP bitmap);

    // Does nothing for a bitmap that is not held.
    void Release(HBITMAP bitmap);

    std::size_t GetCount() const;

private:
    struct Slot {
        HBITMAP bitmap = nullptr;
        std::uint64_t lastUse = 0;
        std::unique_ptr<BitmapDC> dc;
    };

    std::vector<Slot> m_slots;
    std::uint64_t m_uses = 0;
};

// The program's one pool, with room for the pictures of a page.
HeldBitmaps& GetHeldBitmaps();
