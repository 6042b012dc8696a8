// How the director finds the partners that actors' contact tables name, and tests their meetings.
#include "engine/cast/actor.h"
#include "engine/cast/director.h"

namespace {

// Null for all but an actor of the first kind that has a contact table.
std::vector<Contact>* ContactsOf(CMoxCastMember* member) {
    auto* actor = dynamic_cast<CMoxActor*>(member);
    return actor && actor->GetKind() == kActorKind ? actor->GetContacts() : nullptr;
}

}  // namespace

Status CMoxDirector::RegisterAll() {
    for (const auto& member : m_members) {
        if (const Status status = RegisterObject(*member); Failed(status))
            return status;
    }
    for (const auto& prop : m_props) {
        if (const Status status = m_registry->Register(*prop); Failed(status))
            return status;
    }
    return StatusOk;
}

Status CMoxDirector::RegisterObject(const CMoxCastMember& object) {
    if (const Status status = m_registry->Register(object); Failed(status))
        return status;
    for (const CMoxCastMember* child : object.GetChildren()) {
        if (const Status status = RegisterObject(*child); Failed(status))
            return status;
    }
    return StatusOk;
}

void CMoxDirector::ResolveAllContacts() {
    for (const auto& member : m_members)
        ResolveContacts(*member);
}

// The children of a member without a table are passed over with it.
void CMoxDirector::ResolveContacts(CMoxCastMember& member) {
    std::vector<Contact>* contacts = ContactsOf(&member);
    if (!contacts)
        return;
    for (auto& [entry, partners] : *contacts) {
        const int module =
            entry.partnerModule == kOwnModule ? member.GetModule() : entry.partnerModule;
        m_registry->Lookup(entry.partnerKind, entry.partnerId, module, &partners);
    }
    for (CMoxCastMember* child : member.GetChildren())
        ResolveContacts(*child);
}

bool CMoxDirector::TestContact(CMoxCastMember* actor, int entry, CMoxCastMember*& partner) const {
    const std::vector<Contact>* contacts = ContactsOf(actor);
    if (!contacts || !m_contactChecks || entry < 1 || entry > std::ssize(*contacts))
        return false;
    CMoxCastMember* met = FindPartner(*actor, (*contacts)[entry - 1]);
    if (met)
        partner = met;
    return met != nullptr;
}
