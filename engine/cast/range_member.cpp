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

    box_ = stage->GetBounds();
    SetLayer(definition.layer);
    startsActive_ = definition.startsActive;
    depthOffset_ = record.DepthOffsetOr(definition.depthOffset);
    if (record.direction == kMirroredDirection)
        std::ignore = sprite_->Flip(FlipAxes::Horizontal);

    startPosition_.h = PropCoordinate(definition.h, record.position.h, box_.left, RectWidth(box_));
    startPosition_.v = PropCoordinate(definition.v, record.position.v, box_.top, RectHeight(box_));
    sprite_->MoveTo(startPosition_.h, startPosition_.v);
    DepthFromBottom();
    return StatusOk;
}

void CMoxRangeMember::DepthFromBottom() {
    SetDepth(sprite_->GetBounds().bottom - depthOffset_);
}

void CMoxRangeMember::DrawClipped(CMoxCanvas* canvas, HRGN region) {
    if (!sprite_)
        return;
    sprite_->Show();
    const DrawState state = sprite_->CaptureState();
    ownRect_ = state.bounds;
    if (state.cel)
        state.cel->DrawInRect(ownRect_, canvas, region);

    flat_ = RectHeight(ownRect_) < depthOffset_;
    if (!flat_) {
        stampCanvas_ = canvas;
        stamped_ = true;
    }
    shown_ = true;
}

void CMoxRangeMember::ShowStamp() {
    if (sprite_)
        sprite_->Show();
    shown_ = sprite_ || stamped_;
}

void CMoxRangeMember::HideStamp() {
    if (sprite_)
        sprite_->Hide();
    shown_ = false;
}

void CMoxRangeMember::DrawSelf(const RECT* rect, CMoxCanvas* canvas, HRGN region) {
    if (sprite_)
        return CMoxCastMember::DrawSelf(rect, canvas, region);
    if (flat_ || !stampCanvas_ || !region)
        return;
    const DrawingScope scope{canvas};
    stampCanvas_->CopyToCurrentPort(ownRect_, rect ? *rect : ownRect_);
}
