// Finds cast members by what they are, so that an actor's contact table can name its partners.
#pragma once

#include <memory>
#include <vector>

#include "engine/cast/member_ref.h"
#include "platform/win32/pinned.h"
#include "platform/win32/win32.h"
#include "toolkit/core/status.h"

struct RegisteredMember {
    MemberRef member;
    RECT bounds;  // when it registered
};

// The members that had registered when the list was looked up, in their order. It never changes,
// except that a member which is deleted reads as null.
using PartnerList = std::shared_ptr<const std::vector<RegisteredMember>>;

class CMoxObjectRegistry : Pinned {
public:
    static constexpr int kNotFound = -1;

    virtual ~CMoxObjectRegistry() = default;

    // One entry for each kind, definition id and module.
    int GetCount() const { return static_cast<int>(m_entries.size()); }

    virtual Status Register(const CMoxCastMember& member);

    // The entry's position, counted from 1.
    virtual int Find(int kind, int id, int module) const;

    // The number of members in the entry. Without an entry it is 0, and the list is null.
    virtual int Lookup(int kind, int id, int module, PartnerList* list);

private:
    struct Entry {
        int kind;
        int id;
        int module;
        std::shared_ptr<std::vector<RegisteredMember>> members =
            std::make_shared<std::vector<RegisteredMember>>();

        // Lists that were given out stay as they are.
        std::vector<RegisteredMember>& Edit();
    };

    std::vector<Entry> m_entries;
};
