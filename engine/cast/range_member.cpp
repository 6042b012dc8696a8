#include "engine/cast/range_member.h"

#include <tuple>

#include "engine/cast/box_geometry.h"
#include "engine/core/random.h"
#include "engine/stage/load_record.h"
#include "engine/stage/stage.h"

namespace {

int PropCoordinate(AxisRange range, int ofTemplate, int origin, int length) {
    if (range.fromTemplate)
        range = {.min = ofTemplate, .max = ofTemplate, .inPixels = true};
    const auto [min, max] = OnStage(range, origin, length);
    return RandomInRange(LowHalf(min), LowHalf(max));
}

}  // namespace

Status CMoxRangeMember::Load(const ObjectTemplate& record, CMoxStage* stage) {
    if (!stage)
        return StatusUnsupported;
    RangeDefinition definition;
    if (const Status status =
            LoadRecord(kRangeMemberKind, record.definitionId, ReadRangeDefinition, definition);
        Failed(status))
        return status;

    const ObjectTemplate identity{
        .definitionId = record.definitionId, .module = record.module, .mirroredAtLoad = false};
    if (Failed(Init(stage->CreateSpriteFromResource(definition.spriteId), stage->GetSoundManager(),
                    identity)))
        return StatusNoMemory;

    m_box = stage->GetBounds();
    SetLayer(definition.layer);
    m_startsActive = definition.startsActive;
    m_depthOffset = record.DepthOffsetOr(definition.depthOffset);
    if (record.direction == kMirroredDirection)
        std::ignore = m_sprite->Flip(FlipAxes::Horizontal);

    m_startPosition.h =
        PropCoordinate(definition.h, record.position.h, m_box.left, RectWidth(m_box));
    m_startPosition.v =
        PropCoordinate(definition.v, record.position.v, m_box.top, RectHeight(m_box));
    m_sprite->MoveTo(m_startPosition.h, m_startPosition.v);
    DepthFromBottom();
    return StatusOk;
}

void CMoxRangeMember::DepthFromBottom() {
    SetDepth(m_sprite->GetBounds().bottom - m_depthOffset);
}

void CMoxRangeMember::DrawClipped(CMoxCanvas* canvas, HRGN region) {
    if (!m_sprite)
        return;
    m_sprite->Show();
    const DrawState state = m_sprite->CaptureState();
    m_ownRect = state.bounds;
    if (state.cel)
        state.cel->DrawInRect(m_ownRect, canvas, region);

    m_flat = RectHeight(m_ownRect) < m_depthOffset;
    if (!m_flat) {
        m_stampCanvas = canvas;
        m_stamped = true;
    }
    m_shown = true;
}

void CMoxRangeMember::ShowStamp() {
    if (m_sprite)
        m_sprite->Show();
    m_shown = m_sprite || m_stamped;
}

void CMoxRangeMember::HideStamp() {
    if (m_sprite)
        m_sprite->Hide();
    m_shown = false;
}

void CMoxRangeMember::DrawSelf(const RECT* rect, CMoxCanvas* canvas, HRGN region) {
    if (m_sprite)
        return CMoxCastMember::DrawSelf(rect, canvas, region);
    if (m_flat || !m_stampCanvas || !region)
        return;
    const DrawingScope scope{canvas};
    m_stampCanvas->CopyToCurrentPort(m_ownRect, rect ? *rect : m_ownRect);
}
