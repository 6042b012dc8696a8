#include "engine/sprites/backdrop.h"

#include <utility>

#include "engine/cast/cast_member.h"
#include "toolkit/core/port.h"

void CMoxBackdropBase::SetScale(double scale) {
    m_scaledRect = {0, 0, static_cast<int>(RectWidth(m_sourceRect) * scale),
                    static_cast<int>(RectHeight(m_sourceRect) * scale)};
}

UniqueRegion CMoxBackdropBase::SetClipRegion(UniqueRegion region) {
    return std::exchange(m_clipRegion, std::move(region));
}

Status CMoxBackdropBase::MakeClipRegion() {
    SetClipRegion(UniqueRegion{CreateRectRgnIndirect(&m_scaledRect)});
    return m_clipRegion ? StatusOk : StatusNoMemory;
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
    m_ownCanvas = std::move(made);
    m_canvas = m_ownCanvas ? m_ownCanvas.get() : canvas;
    m_ready = true;
    m_hasCanvas = true;
    return StatusOk;
}

void CMoxBackdrop::DrawInto(const RECT& rect, CMoxCanvas* target) {
    if (!m_canvas)
        return;
    const DrawingScope drawing{target};
    m_canvas->CopyToCurrentPort(rect, rect);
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
    if (m_canvas)
        m_canvas->EndDrawing();
}
