#include "toolkit/gdi/held_bitmaps.h"

#include <algorithm>

HDC HeldBitmaps::Hold(HBITMAP bitmap) {
    if (!bitmap || m_slots.empty())
        return nullptr;
    // A free slot has never been used, or not since it was let go, and so comes first.
    Slot* slot = &*std::ranges::min_element(m_slots, {}, &Slot::lastUse);
    if (const auto held = std::ranges::find(m_slots, bitmap, &Slot::bitmap); held != m_slots.end())
        slot = &*held;
    else
        Release(slot->bitmap);

    if (!slot->dc) {
        if (!slot->dc.emplace(bitmap)) {
            slot->dc.reset();
            return nullptr;
        }
        slot->bitmap = bitmap;
    }
    slot->lastUse = ++m_uses;
    return slot->dc->get();
}

void HeldBitmaps::Release(HBITMAP bitmap) {
    for (Slot& slot : m_slots) {
        if (bitmap && slot.bitmap == bitmap) {
            slot.dc.reset();
            slot.bitmap = nullptr;
            slot.lastUse = 0;
        }
    }
}

std::size_t HeldBitmaps::GetCount() const {
    return std::ranges::count_if(m_slots, [](const Slot& slot) { return slot.dc.has_value(); });
}
