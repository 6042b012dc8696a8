#include "engine/cast/contact.h"

#include "engine/cast/cast_member.h"

namespace {

bool FacingsAgree(FacingCondition condition, int actorFacing, int partnerFacing) {
    return condition !=
           (actorFacing == partnerFacing ? FacingCondition::Different : FacingCondition::Same);
}

RECT BoxAround(const CMoxCastMember& member, const ContactBox& box) {
    const bool mirrored = (member.GetHorizontalFacing() < 0) != member.IsMirroredAtLoad();
    const RECT relative = mirrored ? RECT{-box.right, box.top, -box.left, box.bottom}
                                   : RECT{box.left, box.top, box.right, box.bottom};
    const Point position = member.GetPosition();
    return Moved(relative, position.h, position.v);
}

RECT PartnerRect(const ContactEntry& entry, const CMoxCastMember& partner, const RECT& registered) {
    if (entry.partnerBox)
        return BoxAround(partner, *entry.partnerBox);
    return entry.partnerKind == kRangeMemberKind ? registered : partner.GetBounds();
}

bool Meets(const CMoxCastMember& actor, const ContactEntry& entry, const CMoxCastMember& partner,
           const RECT& registered) {
    if (entry.test != ContactTest::AnyPartner && !partner.IsVisible())
        return false;
    if (!FacingsAgree(entry.horizontalFacing, actor.GetHorizontalFacing(),
                      partner.GetHorizontalFacing()) ||
        !FacingsAgree(entry.verticalFacing, actor.GetVerticalFacing(), partner.GetVerticalFacing()))
        return false;

    const auto touches = [&](const RECT& rect) {
        return !IsEmpty(Intersection(rect, PartnerRect(entry, partner, registered)));
    };
    switch (entry.test) {
    case ContactTest::PartnerVisible:
    case ContactTest::AnyPartner:
        return true;
    case ContactTest::BoundsOverlap:
        return touches(actor.GetBounds());
    case ContactTest::BoxOverlap:
        return touches(BoxAround(actor, entry.actorBox));
    }
    return false;
}

}  // namespace

CMoxCastMember* FindPartner(const CMoxCastMember& actor, const Contact& contact) {
    if (!contact.partners)
        return nullptr;
    for (const auto& [member, bounds] : *contact.partners) {
        CMoxCastMember* partner = member.get();
        if (partner && Meets(actor, contact.entry, *partner, bounds))
            return partner;
    }
    return nullptr;
}
