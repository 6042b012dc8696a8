// The resource that lists whom an actor can meet, and what counts as meeting.
#pragma once

#include <optional>
#include <vector>

#include "platform/formats/byte_reader.h"
#include "toolkit/core/status.h"

// Tables may hold other values. No such test is ever met, and such a condition always is.
enum class ContactTest { PartnerVisible, BoundsOverlap, BoxOverlap, AnyPartner };
enum class FacingCondition { Any, Same, Different };

// Around a member's position, as it is while the member faces right.
struct ContactBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// As a partner's module: that of the actor which holds the table.
constexpr int kOwnModule = -1;

struct ContactEntry {
    int partnerKind = 0;
    int partnerId = 0;
    int partnerModule = kOwnModule;
    ContactTest test = ContactTest::PartnerVisible;
    ContactBox actorBox{};                   // for BoxOverlap
    std::optional<ContactBox> partnerBox{};  // in place of the partner's bounds
    FacingCondition horizontalFacing = FacingCondition::Any;
    FacingCondition verticalFacing = FacingCondition::Any;
};

using ContactTable = std::vector<ContactEntry>;

Status ReadContactTable(ByteView bytes, ContactTable& table);
