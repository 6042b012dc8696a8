#include "framework/parts/cel_button_part.h"

#include <algorithm>

#include "toolkit/cels/graphic.h"
#include "toolkit/gdi/bitmap_loading.h"
#include "toolkit/graphics/masks.h"

namespace {

bool HitsMask(const CMoxGraphic* cel, POINT offset, bool withoutMask) {
    HBITMAP mask = cel ? cel->GetMaskBitmap() : nullptr;
    return mask ? BitmapHitTest(offset.x, offset.y, mask) : withoutMask;
}

}  // namespace

std::unique_ptr<CMoxPart> CMoxCelButtonInfo::CreatePart() const {
    return std::make_unique<CMoxCelButtonPart>(*this);
}

CMoxCelButtonPart::CMoxCelButtonPart(const CMoxCelButtonInfo& info) : CMoxButtonPart(info) {}

CMoxCelButtonPart::~CMoxCelButtonPart() = default;

bool CMoxCelButtonPart::PtInPart(POINT point) const {
    return CMoxButtonPart::PtInPart(point) &&
           HitsShape({point.x - GetOrigin().x, point.y - GetOrigin().y});
}

bool CMoxCelButtonPart::HitsShape(POINT offset) const {
    switch (Info().hitMode) {
    case HitMode::Rectangle:
        return true;
    case HitMode::StateCel:
        return HitsMask(GetStateCel(), offset, true);
    case HitMode::NormalCel:
        return HitsMask(m_cels[kNormal].get(), offset, true);
    case HitMode::CheckedCel:
        return HitsMask(PreferCel({kChecked}), offset, true);
    case HitMode::HotCel:
        return HitsMask(PreferCel({kHot}), offset, true);
    case HitMode::PressedCel:
        return HitsMask(PreferCel({kPressed, kChecked}), offset, true);
    case HitMode::AnyCel:
        return std::ranges::any_of(std::array{kNormal, kChecked, kHot, kPressed}, [&](Slot slot) {
            return HitsMask(m_cels[slot].get(), offset, false);
        });
    case HitMode::MaskBitmap:
        return BitmapHitTest(offset.x, offset.y, m_maskBitmap.get());
    }
    return false;
}

CMoxGraphic* CMoxCelButtonPart::GetStateCel() const {
    const VisualState state = GetVisualState();
    if (state == VisualState::Normal)
        return IsChecked() ? PreferCel({kChecked}) : m_cels[kNormal].get();
    if (state == VisualState::Hot && !IsChecked())
        return PreferCel({kHot});
    return PreferCel({kPressed, kChecked});
}

CMoxGraphic* CMoxCelButtonPart::PreferCel(std::initializer_list<Slot> slots) const {
    for (const Slot slot : slots) {
        if (m_cels[slot])
            return m_cels[slot].get();
    }
    return m_cels[kNormal].get();
}

// A cel may be larger than the rectangle that answers the mouse.
RECT CMoxCelButtonPart::GetDrawRect() const {
    RECT rect = GetAbsoluteRect();
    for (const auto& cel : m_cels) {
        if (cel)
            rect = Union(rect, RectAt(GetOrigin(), RectSize(cel->GetBounds())));
    }
    return rect;
}

void CMoxCelButtonPart::Draw(CMoxCanvas& canvas, const RECT& clip) {
    if (Info().firstCel.id == 0) {
        CMoxButtonPart::Draw(canvas, clip);
        return;
    }
    DrawImage(canvas, clip, GetStateCel());
    if (IsHot())
        DrawImage(canvas, clip, m_cels[kOverlay].get());
}

const MessageMap& CMoxCelButtonPart::GetMessageMap() const {
    static const MessageMap map{
        CMoxButtonPart::GetMessageMap(),
        {
            On<&CMoxCelButtonPart::OnActivate>(PN_BROADCAST, PBC_ACTIVATE),
            On<&CMoxCelButtonPart::OnDeactivate>(PN_BROADCAST, PBC_DEACTIVATE),
        },
    };
    return map;
}

void CMoxCelButtonPart::OnActivate(CMoxEventContext& context) {
    CMoxPart::OnActivate(context);
    LoadCels();
    LoadMaskBitmap();
}

void CMoxCelButtonPart::OnDeactivate(CMoxEventContext& context) {
    FreeMaskBitmap();
    ReleaseCels();
    CMoxPart::OnDeactivate(context);
}

void CMoxCelButtonPart::LoadCels() {
    const CMoxResRef first = Info().firstCel;
    if (first.id == 0)
        return;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (Info().celMask & (1U << slot))
            m_cels[slot] = CMoxResRef{first.id + slot, first.module}.LoadCel();
    }
}

void CMoxCelButtonPart::ReleaseCels() {
    m_cels = {};
}

void CMoxCelButtonPart::LoadMaskBitmap() {
    if (Info().hitMode != HitMode::MaskBitmap)
        return;
    if (HMODULE module = Info().maskBitmap.GetModule())
        m_maskBitmap = LoadBitmapResourceAsDdb(module, Info().maskBitmap.id, nullptr);
}
