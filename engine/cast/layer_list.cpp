#include "engine/cast/layer_list.h"

#include <algorithm>

#include "toolkit/graphics/canvas.h"

namespace {

CMoxCastMember* HitInLayer(const CMoxLayer& layer, int v, int h) {
    for (int position = layer.GetCount(); position >= 1; --position) {
        CMoxCastMember* member = layer.GetAt(position);
        if (member->HitTest(v, h, false, WhichState::Current))
            return member;
    }
    return nullptr;
}

}  // namespace

Status CMoxLayerList::Init(DirtyMode dirtyMode) {
    m_dirtyMode = dirtyMode;
    return AddLayer(0);
}

Status CMoxLayerList::AddLayer(int key) {
    if (FindLayer(key))
        return StatusDuplicate;
    auto layer = std::make_unique<CMoxLayer>();
    if (const Status status = layer->Init(key, m_dirtyMode); Failed(status))
        return status;
    m_layers.insert(std::ranges::upper_bound(m_layers, key, {}, &CMoxLayer::GetKey),
                    std::move(layer));
    return StatusOk;
}

void CMoxLayerList::DeleteLayer(CMoxLayer& layer) {
    std::erase_if(m_layers, [&layer](const auto& entry) { return entry.get() == &layer; });
}

CMoxLayer* CMoxLayerList::FindLayer(int key) const {
    const auto found = std::ranges::find(m_layers, key, &CMoxLayer::GetKey);
    return found == m_layers.end() ? nullptr : found->get();
}

Status CMoxLayerList::AddMember(CMoxCastMember& member, bool withChildren) {
    if (const Status status = AddToLayer(member); Failed(status) || !withChildren)
        return status;
    for (CMoxCastMember* child : member.GetChildren()) {
        child->SetLayer(member.GetLayer());
        child->SetDepth(member.GetDepth());
        if (const Status status = AddMember(*child, true); Failed(status))
            return status;
    }
    return StatusOk;
}

void CMoxLayerList::RemoveMember(CMoxCastMember& member, bool withChildren) {
    int position = 0;
    if (CMoxLayer* layer = FindMemberLayer(member, position))
        layer->RemoveAt(position);
    if (!withChildren)
        return;
    for (CMoxCastMember* child : member.GetChildren())
        RemoveMember(*child, true);
}

Status CMoxLayerList::Relayer(CMoxCastMember& member, bool withChildren) {
    RemoveMember(member, withChildren);
    return AddMember(member, withChildren);
}

Status CMoxLayerList::AddToLayer(CMoxCastMember& member) {
    const int key = member.GetLayer();
    if (!FindLayer(key)) {
        if (const Status status = AddLayer(key); Failed(status))
            return status;
    }
    return FindLayer(key)->AddMember(member);
}

CMoxLayer* CMoxLayerList::FindMemberLayer(CMoxCastMember& member, int& position) const {
    for (const auto& layer : m_layers) {
        position = layer->PositionOf(&member);
        if (position != 0)
            return layer.get();
    }
    position = -1;
    return nullptr;
}

CMoxCastMember* CMoxLayerList::HitTest(int v, int h, int layerPosition) const {
    if (layerPosition != kAllLayers) {
        const CMoxLayer* layer = GetAt(layerPosition);
        return layer ? HitInLayer(*layer, v, h) : nullptr;
    }
    for (int position = GetCount(); position >= 1; --position) {
        if (CMoxCastMember* member = HitInLayer(*GetAt(position), v, h))
            return member;
    }
    return nullptr;
}

// Here and in DrawAllTo, the scope saves every cel from setting the canvas up anew.
void CMoxLayerList::DrawAll(CMoxCanvas* canvas, HRGN region) {
    const DrawingScope scope{canvas};
    for (const auto& layer : m_layers)
        layer->DrawAll(canvas, region);
}

void CMoxLayerList::DrawAllTo(const RECT* clip, CMoxCanvas* canvas) {
    const DrawingScope scope{canvas};
    for (const auto& layer : m_layers)
        layer->DrawAllTo(clip, canvas);
}

void CMoxLayerList::CollectDirty(HRGN region, RECT* rect) {
    for (const auto& layer : m_layers)
        layer->CollectDirty(region, rect);
}

void CMoxLayerList::RedrawAll() {
    for (const auto& layer : m_layers)
        layer->RedrawAll();
}
