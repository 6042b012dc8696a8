// How the director keeps its members: which it owns, which are active and which wait.
#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/cast/deletion_hold.h"
#include "engine/cast/director.h"
#include "engine/cast/range_member.h"
#include "engine/sprites/backdrop.h"
#include "engine/stage/stage.h"

namespace {

// Says whether the prop is still needed. With nothing to be stamped into, it is drawn as a sprite.
bool Stamp(CMoxRangeMember& prop, const CMoxBackdropBase* backdrop) {
    if (!backdrop || !backdrop->HasCanvas()) {
        prop.ShowStamp();
        return true;
    }
    CMoxCanvas* canvas = backdrop->GetCanvas();
    if (!canvas)
        return false;
    prop.DrawClipped(canvas, nullptr);
    prop.StampHook();
    return !prop.IsFlat();
}

}  // namespace

Status CMoxDirector::AddMember(std::unique_ptr<CMoxCastMember>&& member) {
    if (!member)
        return StatusOk;
    switch (member->GetKind()) {
    case kCastMemberKind:
    case kActorKind:
    case kSecondActorKind:
        return AddPerformer(std::move(member));
    case kRangeMemberKind:
        return AddProp(std::move(member));
    default:
        return StatusUnsupported;
    }
}

Status CMoxDirector::AddMemberEx(std::unique_ptr<CMoxCastMember>&& member, bool activate) {
    const MemberRef added{member.get()};
    if (const Status status = AddMember(std::move(member)); Failed(status))
        return status;
    return added.get() && activate ? Activate(*added.get()) : StatusOk;
}

Status CMoxDirector::AddPerformer(std::unique_ptr<CMoxCastMember> member) {
    CMoxCastMember& added = *m_members.emplace_back(std::move(member));
    added.SetOwner(this);
    if (const Status status = m_waiting.Append(&added); Failed(status))
        return status;
    return added.StartsActive() ? Activate(added) : StatusOk;
}

Status CMoxDirector::AddProp(std::unique_ptr<CMoxCastMember> member) {
    member->SetOwner(this);
    auto* prop = dynamic_cast<CMoxRangeMember*>(member.get());
    if (prop && !Stamp(*prop, m_stage->GetBackdrop()))
        return StatusOk;
    return m_layers->AddMember(*m_props.emplace_back(std::move(member)), true);
}

std::unique_ptr<CMoxCastMember> CMoxDirector::RemoveMember(CMoxCastMember& member) {
    std::unique_ptr<CMoxCastMember> removed = TakeOut(member);
    if (removed && removed->GetOwner() == this)
        removed->SetOwner(nullptr);
    return removed;
}

void CMoxDirector::DeleteMember(CMoxCastMember& member) {
    if (std::unique_ptr<CMoxCastMember> removed = TakeOut(member))
        m_retired.push_back(std::move(removed));
    DestroyRetired();
}

std::unique_ptr<CMoxCastMember> CMoxDirector::TakeOut(CMoxCastMember& member) {
    OwnMembers& list = member.GetKind() == kRangeMemberKind ? m_props : m_members;
    const auto found = std::ranges::find(list, &member, &OwnMembers::value_type::get);
    if (found == list.end())
        return nullptr;

    std::unique_ptr<CMoxCastMember> taken = std::move(*found);
    list.erase(found);
    member.Hide(true);
    Unlist(member);
    return taken;
}

void CMoxDirector::Unlist(CMoxCastMember& member) {
    m_active.Remove(&member);
    m_waiting.Remove(&member);
    m_layers->RemoveMember(member, true);
}

void CMoxDirector::DestroyRetired() {
    if (!DeletionHold::InForce())
        m_retired.clear();
}

CMoxCastMember* CMoxDirector::FindMember(int kind, int id, int module) const {
    if (kind != kActorKind && kind != kRangeMemberKind)
        return nullptr;
    for (const auto& member : kind == kActorKind ? m_members : m_props) {
        if (member->GetDefinitionId() == id && member->GetModule() == module)
            return member.get();
    }
    return nullptr;
}

Status CMoxDirector::FillCast() {
    const int target =
        m_maxActive == kAllMembers ? MemberCount() : std::min(m_maxActive, MemberCount());
    Status status = StatusOk;
    for (int missing = target - m_active.GetCount(); missing > 0; --missing)
        status = ActivateNext();
    return status;
}

Status CMoxDirector::ActivateNext() {
    CMoxCastMember* member = FirstWaiting();
    return member ? Activate(*member) : StatusOk;
}

// A member that is active already starts over, and is still listed only once.
Status CMoxDirector::Activate(CMoxCastMember& member) {
    member.RestartBehaviour();
    if (m_autoRedraw)
        member.GetSprite()->SetAutoRedraw(true);
    m_waiting.Remove(&member);
    if (!m_active.Contains(&member)) {
        if (const Status status = m_active.Append(&member); Failed(status))
            return status;
    }
    return m_layers->Relayer(member, true);
}

Status CMoxDirector::UpdateActive() {
    ForEachActive([](CMoxCastMember& member) { std::ignore = member.Update(); });
    DestroyRetired();

    bool anyLeft = DeleteDiscarded();
    while (RemoveFinished())
        anyLeft = true;
    return anyLeft && m_autoRefill ? FillCast() : StatusOk;
}

// Waiting members too, since a partner can command their update.
bool CMoxDirector::DeleteDiscarded() {
    bool found = false;
    for (int position = MemberCount(); position >= 1; --position) {
        if (CMoxCastMember* member = GetMember(position); member && member->IsDiscarded()) {
            DeleteMember(*member);
            found = true;
        }
    }
    return found;
}

void CMoxDirector::CommandActive(CommandCode code, CommandBlock& block) {
    const DeletionHold hold;
    ForEachActive([&](CMoxCastMember& member) { std::ignore = member.HandleCommand(code, block); });
}

bool CMoxDirector::RemoveFinished() {
    bool found = false;
    ForEachActive([&](CMoxCastMember& member) {
        if (!member.IsFinished())
            return;
        Unlist(member);
        std::ignore = ReturnToWaiting(member);
        found = true;
    });
    return found;
}
