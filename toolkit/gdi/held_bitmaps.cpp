#include "toolkit/gdi/held_bitmaps.h"

#include <algorithm>

namespace {

HeldBitmaps SharedHeldBitmaps{64};

}  // namespace

HeldBitmaps& GetHeldBitmaps() {
    return SharedHeldBitmaps;
}

HDC HeldBitmaps::Hold(HBITMAP bitmap) {
    if (!bitmap || m_slots.empty())
        return nullptr;
    auto slot = std::ranges::find(m_slots, bitmap, &Slot::bitmap);
    if (slot == m_slots.end()) {
        auto dc = std::make_unique<BitmapDC>(bitmap);
        if (!*dc)
            return nullptr;
        // A free slot was last used at 0, so it is taken before any bitmap is let go.
        slot = std::ranges::min_element(m_slots, {}, &Slot::lastUse);
        Release(slot->bitmap);
        slot->dc = std::move(dc);
        slot->bitmap = bitmap;
    }
    slot->lastUse = ++m_uses;
    return slot->dc->get();
}

void HeldBitmaps::Release(HBITMAP bitmap) {
    const auto slot = std::ranges::find(m_slots, bitmap, &Slot::bitmap);
    if (!bitmap || slot == m_slots.end())
        return;
    slot->dc.reset();
    slot->bitmap = nullptr;
    slot->lastUse = 0;
}

std::size_t HeldBitmaps::GetCount() const {
    return std::ranges::count_if(m_slots, [](const Slot& slot) { return slot.dc != nullptr; });
}
