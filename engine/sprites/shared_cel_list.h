// The cel list of a sprite that shares its cels. It holds a handle of the cel cache, and stands for
// whichever list that handle points to.
#pragma once

#include "engine/sprites/cel_cache.h"

// Until it is attached it is an empty list.
class CMoxSharedCelList : public CMoxCelList {
public:
    ~CMoxSharedCelList() override;

    // Takes the handle over. The cache must outlive the list.
    virtual void Attach(CMoxCelCache& cache, int handle);

    int GetCount() const override { return target_ ? target_->GetCount() : 0; }
    CMoxGraphic* GetCel(int index) const override;
    RECT GetBounds() const override { return target_ ? target_->GetBounds() : RECT{}; }
    Status FlipAll(FlipAxes axes) override;
    bool HasAlternate() const override { return target_ && cache_->HasAlternate(handle_); }

    // With an alternate, the first slice switches to it and is also the last.
    Status PrepareSlice(FlipAxes axes, int ticks, bool& done) override;
    void ResetPrepare() override;

    // The other users would be scaled too.
    void SetScaleRange(int /*first*/, int /*last*/, double /*scale*/) override {}

private:
    void ReleaseHandle();

    CMoxCelCache* cache_ = nullptr;
    int handle_ = 0;
    CMoxCelList* target_ = nullptr;
    bool switched_ = false;  // by PrepareSlice, since the last ResetPrepare
};
