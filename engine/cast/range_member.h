// A prop. It is put once at a random place within a range of the stage, is stamped into the
// backdrop, and from then on only covers what passes behind it.
#pragma once

#include "engine/cast/cast_member.h"

class CMoxRangeMember : public CMoxCastMember {
public:
    CMoxRangeMember() { m_kind = kRangeMemberKind; }

    // From the current resource module.
    using CMoxCastMember::Load;
    Status Load(const ObjectTemplate& record, CMoxStage* stage);

    Status Update() override { return StatusOk; }
    void DepthFromBottom() override;
    virtual void SetDepth16(int depth) { SetDepth(LowHalf(depth)); }

    // A prop is never raised, nor is anything raised over it.
    void CopyClipRegion(HRGN /*destination*/) const override {}

    // Stamps the prop into the canvas, which must outlive it.
    void DrawClipped(CMoxCanvas* canvas, HRGN region) override;

    // Called by the director after the stamp.
    virtual void StampHook() {}

    // Known after the stamp: whether it is lower than its depth offset, and so can cover nothing.
    virtual bool IsFlat() const { return m_flat; }

    // A stamped prop can do without its sprite in these. It is then drawn from the stamp's canvas.
    virtual void ShowStamp();
    virtual void HideStamp();
    bool IsVisible() const override { return m_sprite ? m_sprite->IsVisible() : m_shown; }
    bool WasShown() const override { return m_sprite ? m_sprite->WasShown() : m_shown; }
    void DrawSelf(const RECT* rect, CMoxCanvas* canvas, HRGN region) override;

private:
    CMoxCanvas* m_stampCanvas = nullptr;
    int m_depthOffset = 0;
    bool m_stamped = false;
    bool m_flat = false;
    bool m_shown = false;
};
