#include "engine/cast/object_registry.h"

#include <algorithm>

#include "engine/cast/cast_member.h"

Status CMoxObjectRegistry::Register(const CMoxCastMember& member) {
    const int kind = member.GetKind();
    const int id = member.GetDefinitionId();
    const int module = member.GetModule();
    const int position = Find(kind, id, module);
    Entry& entry = position == kNotFound ? m_entries.emplace_back(Entry{kind, id, module})
                                         : m_entries[position - 1];
    entry.Edit().push_back({MemberRef{&member}, member.GetBounds()});
    return StatusOk;
}

int CMoxObjectRegistry::Find(int kind, int id, int module) const {
    const auto found = std::ranges::find_if(m_entries, [&](const Entry& entry) {
        return entry.kind == kind && entry.id == id && entry.module == module;
    });
    return found == m_entries.end() ? kNotFound : static_cast<int>(found - m_entries.begin()) + 1;
}

int CMoxObjectRegistry::Lookup(int kind, int id, int module, PartnerList* list) {
    if (list)
        list->reset();
    const int position = Find(kind, id, module);
    if (position == kNotFound)
        return 0;

    Entry& entry = m_entries[position - 1];
    const auto isDeleted = [](const RegisteredMember& item) { return !item.member.get(); };
    if (std::ranges::any_of(*entry.members, isDeleted))
        std::erase_if(entry.Edit(), isDeleted);
    if (list)
        *list = entry.members;
    return static_cast<int>(entry.members->size());
}

std::vector<RegisteredMember>& CMoxObjectRegistry::Entry::Edit() {
    if (members.use_count() > 1)
        members = std::make_shared<std::vector<RegisteredMember>>(*members);
    return *members;
}
