// A prop. It is put once at a random place within a range of the stage, is stamped into the
// backdrop, and from then on only covers what passes behind it.
#pragma once

#include "engine/cast/cast_member.h"

class CMoxRangeMember : public CMoxCastMember {
public:
    CMoxRangeMember() { kind_ = kRangeMemberKind; }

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
    virtual bool IsFlat() const { return flat_; }

    // A stamped prop can do without its sprite in these. It is then drawn from the stamp's canvas.
    virtual void ShowStamp();
    virtual void HideStamp();
    bool IsVisible() const override { return sprite_ ? sprite_->IsVisible() : shown_; }
    bool WasShown() const override { return sprite_ ? sprite_->WasShown() : shown_; }
    void DrawSelf(const RECT* rect, CMoxCanvas* canvas, HRGN region) override;

private:
    CMoxCanvas* stampCanvas_ = nullptr;
    int depthOffset_ = 0;
    bool stamped_ = false;
    bool flat_ = false;
    bool shown_ = false;
};
