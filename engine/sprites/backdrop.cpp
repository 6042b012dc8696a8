#include "engine/sprites/backdrop.h"

#include <utility>

#include "engine/cast/cast_member.h"
#include "toolkit/core/port.h"

void CMoxBackdropBase::SetScale(double scale) {
    scaledRect_ = {0, 0, static_cast<int>(RectWidth(sourceRect_) * scale),
                   static_cast<int>(RectHeight(sourceRect_) * scale)};
}

UniqueRegion CMoxBackdropBase::SetClipRegion(UniqueRegion region) {
    return std::exchange(clipRegion_, std::move(region));
}

Status CMoxBackdropBase::MakeClipRegion() {
    SetClipRegion(UniqueRegion{CreateRectRgnIndirect(&scaledRect_)});
    return clipRegion_ ? StatusOk : StatusNoMemory;
}

Status CMoxBackdrop::Init(const RECT& rect, CanvasFlags flags, CMoxCanvas* canvas, bool copy,
                          CMoxStage& stage) {
    std::ignore = Reset();
    std::unique_ptr<CMoxCanvas> made;
    if (!canvas || copy) {
        if (const Status status = stage.CreateCanvas(rect, flags, made); Failed(status))
            return status;
    }
    if (canvas && copy) {
        const DrawingScope drawing{*made};
        canvas->CopyToCurrentPort(rect, rect);
    }
    ownCanvas_ = std::move(made);
    canvas_ = ownCanvas_ ? ownCanvas_.get() : canvas;
    ready_ = true;
    hasCanvas_ = true;
    return StatusOk;
}

void CMoxBackdrop::DrawInto(const RECT& rect, CMoxCanvas* target) {
    if (!canvas_)
        return;
    const DrawingScope drawing{target};
    canvas_->CopyToCurrentPort(rect, rect);
}

void CMoxBackdrop::StampMember(CMoxCastMember& member) {
    if (BeginDrawing())
        member.DrawClipped(nullptr, nullptr);
    EndDrawing();
}

void CMoxBackdrop::DrawCustom(int first, int second) {
    if (BeginDrawing())
        OnDrawCustom(GetCurrentPortDC(), first, second);
    EndDrawing();
}

void CMoxBackdrop::EndDrawing() {
    if (canvas_)
        canvas_->EndDrawing();
}
