// The members that share one layer of the stage, from the farthest to the nearest. It borrows them.
#pragma once

#include "engine/cast/cast_member.h"
#include "toolkit/core/ptr_array.h"

using MemberList = CMoxPtrArray<CMoxCastMember*>;

class CMoxLayer : public MemberList {
public:
    Status Init(int key, DirtyMode dirtyMode);

    virtual int GetKey() const { return m_key; }
    DirtyMode GetDirtyMode() const { return m_dirtyMode; }

    // By its depth at this moment, and in front of those of equal depth.
    virtual Status AddMember(CMoxCastMember& member);

    // Keeps the area that the member leaves for the next CollectDirty that is given a rectangle.
    void RemoveAt(int position) override;

    // Gives a member the depth of the nearest one whose clip region overlaps its own; both must be
    // members that start active. It changes places when it is next inserted.
    virtual void Raise(CMoxCastMember& member);

    // Children are members of a layer in their own right, so these leave them out.
    virtual void DrawAll(CMoxCanvas* canvas, HRGN region);
    virtual void DrawAllTo(const RECT* clip, CMoxCanvas* canvas);
    virtual void CollectDirty(HRGN region, RECT* rect);
    virtual void RedrawAll();

private:
    int m_key = 0;
    DirtyMode m_dirtyMode = DirtyMode::Rectangle;
    RECT m_vacated{};
};
