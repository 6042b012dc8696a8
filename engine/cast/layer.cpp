#include "engine/cast/layer.h"

#include "platform/win32/handles.h"

Status CMoxLayer::Init(int key, DirtyMode dirtyMode) {
    m_key = key;
    m_dirtyMode = dirtyMode;
    return MemberList::Init(0);
}

Status CMoxLayer::AddMember(CMoxCastMember& member) {
    // Depths change while members stay in place, so the list is not sorted enough to be bisected.
    const int depth = member.GetDepth();
    const auto nearer = std::ranges::find_if(
        *this, [depth](const CMoxCastMember* other) { return other->GetDepth() > depth; });
    return InsertAt(&member, static_cast<int>(nearer - begin()) + 1);
}

void CMoxLayer::RemoveAt(int position) {
    CMoxCastMember* member = GetAt(position);
    if (!member)
        return;
    member->AddDirtyTo(nullptr, &m_vacated, false);
    member->ResetDirty(false);
    if (member->WasShown())
        m_vacated = Union(m_vacated, member->GetShownBounds());
    MemberList::RemoveAt(position);
}

void CMoxLayer::Raise(CMoxCastMember& member) {
    if (!member.StartsActive())
        return;
    const UniqueRegion own{CreateRectRgn(0, 0, 0, 0)};
    const UniqueRegion overlap{CreateRectRgn(0, 0, 0, 0)};
    if (!own || !overlap)
        return;
    member.CopyClipRegion(own.get());

    int depth = member.GetDepth();
    for (const CMoxCastMember* other : *this) {
        if (!other->StartsActive())
            continue;
        SetRectRgn(overlap.get(), 0, 0, 0, 0);
        other->CopyClipRegion(overlap.get());
        if (CombineRgn(overlap.get(), overlap.get(), own.get(), RGN_AND) > NULLREGION)
            depth = std::max(depth, other->GetDepth());
    }
    member.SetDepth(depth);
}

void CMoxLayer::DrawAll(CMoxCanvas* canvas, HRGN region) {
    for (CMoxCastMember* member : *this)
        member->Draw(nullptr, canvas, region, false);
}

void CMoxLayer::DrawAllTo(const RECT* clip, CMoxCanvas* canvas) {
    for (CMoxCastMember* member : *this)
        member->DrawTo(clip, canvas, false);
}

void CMoxLayer::CollectDirty(HRGN region, RECT* rect) {
    for (CMoxCastMember* member : *this) {
        member->AddDirtyTo(region, rect, false);
        member->ResetDirty(false);
    }
    if (rect)
        *rect = Union(*rect, std::exchange(m_vacated, {}));
}

void CMoxLayer::RedrawAll() {
    for (const CMoxCastMember* member : *this)
        member->GetSprite()->Redraw();
}
