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

    int GetCount() const override { return m_target ? m_target->GetCount() : 0; }
    CMoxGraphic* GetCel(int index) const override;
    RECT GetBounds() const override { return m_target ? m_target->GetBounds() : RECT{}; }
    Status FlipAll(FlipAxes axes) override;
    bool HasAlternate() const override { return m_target && m_cache->HasAlternate(m_handle); }

    // With an alternate, the first slice switches to it and is also the last.
    Status PrepareSlice(FlipAxes axes, int ticks, bool& done) override;
    void ResetPrepare() override;

    // The other users would be scaled too.
    void SetScaleRange(int /*first*/, int /*last*/, double /*scale*/) override {}

private:
    void ReleaseHandle();

    CMoxCelCache* m_cache = nullptr;
    int m_handle = 0;
    CMoxCelList* m_target = nullptr;
    bool m_switched = false;  // by PrepareSlice, since the last ResetPrepare
};
