// How the director finds the partners that actors' contact tables name, and tests their meetings.
#include "engine/cast/actor.h"
#include "engine/cast/director.h"

namespace {

// Actors of the second kind meet nobody.
CMoxActor* AsMeetingActor(CMoxCastMember* member) {
    return member && member->GetKind() == kActorKind ? dynamic_cast<CMoxActor*>(member) : nullptr;
}

}  // namespace

Status CMoxDirector::RegisterAll() {
    for (const auto& member : members_) {
        if (const Status status = RegisterObject(*member); Failed(status))
            return status;
    }
    for (const auto& prop : props_) {
        if (const Status status = registry_->Register(*prop); Failed(status))
            return status;
    }
    return StatusOk;
}

Status CMoxDirector::RegisterObject(const CMoxCastMember& object) {
    if (const Status status = registry_->Register(object); Failed(status))
        return status;
    for (const CMoxCastMember* child : object.GetChildren()) {
        if (const Status status = RegisterObject(*child); Failed(status))
            return status;
    }
    return StatusOk;
}

void CMoxDirector::ResolveAllContacts() {
    for (const auto& member : members_)
        ResolveContacts(*member);
}

void CMoxDirector::ResolveContacts(CMoxCastMember& member) {
    CMoxActor* actor = AsMeetingActor(&member);
    if (!actor || actor->GetContacts().empty())
        return;
    for (auto& [entry, partners] : actor->GetContacts()) {
        const int module =
            entry.partnerModule == kOwnModule ? actor->GetModule() : entry.partnerModule;
        registry_->Lookup(entry.partnerKind, entry.partnerId, module, &partners);
    }
    for (CMoxCastMember* child : actor->GetChildren())
        ResolveContacts(*child);
}

bool CMoxDirector::TestContact(CMoxCastMember* actor, int entry, CMoxCastMember*& partner) const {
    CMoxActor* seeker = AsMeetingActor(actor);
    if (!seeker || !contactChecks_ || entry < 1 || entry > std::ssize(seeker->GetContacts()))
        return false;
    CMoxCastMember* met = FindPartner(*seeker, seeker->GetContacts()[entry - 1]);
    if (met)
        partner = met;
    return met != nullptr;
}
