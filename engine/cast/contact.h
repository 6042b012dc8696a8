// One way in which an actor can meet others: an entry of its contact table, with the members that
// the entry turned out to name.
#pragma once

#include "engine/cast/object_registry.h"
#include "engine/formats/contact_table.h"

struct Contact {
    ContactEntry entry;
    PartnerList partners{};  // null until the director has resolved the entry, and for nobody
};

// The first of the partners that the actor meets now, or null.
CMoxCastMember* FindPartner(const CMoxCastMember& actor, const Contact& contact);
