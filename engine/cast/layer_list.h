// The drawing order of everything on the stage: layers by ascending key, from back to front.
#pragma once

#include "engine/cast/layer.h"
#include "engine/core/owned_list.h"

class CMoxLayerList : Pinned {
public:
    // For HitTest.
    static constexpr int kAllLayers = -1;

    virtual ~CMoxLayerList() = default;

    // Makes layer 0.
    Status Init(DirtyMode dirtyMode);

    int GetCount() const { return static_cast<int>(m_layers.size()); }

    // Counted from 1; null outside the list.
    CMoxLayer* GetAt(int position) const { return ObjectAt(m_layers, position); }

    virtual Status AddLayer(int key);
    virtual void DeleteLayer(CMoxLayer& layer);
    virtual CMoxLayer* FindLayer(int key) const;

    // Children take the layer and the depth of their parent.
    virtual Status AddMember(CMoxCastMember& member, bool withChildren);
    virtual void RemoveMember(CMoxCastMember& member, bool withChildren);

    // Moves a member to where its layer and depth now put it.
    virtual Status Relayer(CMoxCastMember& member, bool withChildren);

    // Makes the member's layer when there is none yet.
    virtual Status AddToLayer(CMoxCastMember& member);

    // Null, and position -1, for a member that is in no layer.
    virtual CMoxLayer* FindMemberLayer(CMoxCastMember& member, int& position) const;

    // The nearest member at a point, or null. A layer is named by its position, not by its key.
    virtual CMoxCastMember* HitTest(int v, int h, int layerPosition) const;

    virtual void DrawAll(CMoxCanvas* canvas, HRGN region);
    virtual void DrawAllTo(const RECT* clip, CMoxCanvas* canvas);
    virtual void CollectDirty(HRGN region, RECT* rect);
    virtual void RedrawAll();

private:
    OwnedList<CMoxLayer> m_layers;
    DirtyMode m_dirtyMode = DirtyMode::Rectangle;
};
