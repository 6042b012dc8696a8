#include "engine/sprites/cel_cache.h"

#include <algorithm>
#include <utility>

#include "engine/stage/stage.h"

namespace {

// Counted across all caches, so that one cache never takes another's handle for its own.
int lastEntrySerial = 0;
int lastHandleSerial = 0;

// Records are appended as they get their serials, so they stand in that order.
template <typename Record>
int FindBySerial(const std::vector<Record>& records, int serial, const Record** record) {
    const auto place = std::ranges::lower_bound(records, serial, {}, &Record::serial);
    const bool found = place != records.end() && place->serial == serial;
    if (record)
        *record = found ? &*place : nullptr;
    return found ? static_cast<int>(place - records.begin()) + 1 : CMoxCelCache::kNone;
}

}  // namespace

Status CMoxCelCache::Init(CMoxStage* stage) {
    if (!stage)
        return StatusUnsupported;
    m_stage = stage;
    return StatusOk;
}

Status CMoxCelCache::Acquire(int celListId, int module, const CelListRecord* record, int& handle) {
    handle = kNone;
    if (!m_stage)
        return StatusUnsupported;
    const int index = FindEntry(celListId, module);
    const Status status = index == kNone ? AddEntry(celListId, module, record)
                                         : PrepareForNewUser(m_entries[index - 1], record);
    if (Failed(status))
        return status;

    Entry& entry = index == kNone ? m_entries.back() : m_entries[index - 1];
    ++entry.references;
    handle = ++lastHandleSerial;
    m_handles.push_back({.serial = handle, .entrySerial = entry.serial, .list = entry.plain.get()});
    return StatusOk;
}

Status CMoxCelCache::Release(int handle) {
    const int index = FindHandle(handle);
    if (index == kNone)
        return StatusUnsupported;
    const auto user = m_handles.begin() + (index - 1);
    const auto entry = m_entries.begin() + (FindEntryBySerial(user->entrySerial) - 1);
    m_handles.erase(user);
    if (--entry->references == 0)
        m_entries.erase(entry);
    return StatusOk;
}

CMoxCelList* CMoxCelCache::GetList(int handle) const {
    const Handle* user = nullptr;
    return FindHandle(handle, &user) == kNone ? nullptr : user->list;
}

bool CMoxCelCache::HasAlternate(int handle) const {
    const Handle* user = nullptr;
    const Entry* entry = nullptr;
    return FindHandle(handle, &user) != kNone &&
           FindEntryBySerial(user->entrySerial, &entry) != kNone && entry->plain && entry->mirrored;
}

CMoxCelList* CMoxCelCache::Flip(int handle, FlipAxes axes) {
    const int index = FindHandle(handle);
    if (index == kNone)
        return nullptr;
    Handle& user = m_handles[index - 1];

    // An entry's two lists differ only from left to right.
    if (axes != FlipAxes::Horizontal && axes != FlipAxes::Both)
        return Failed(user.list->FlipAll(axes)) ? nullptr : user.list;

    Entry& entry = EntryOf(user);
    std::unique_ptr<CMoxCelList>& wanted = user.flipped ? entry.plain : entry.mirrored;
    if (!wanted) {
        if (Failed(user.list->FlipAll(axes)))
            return nullptr;
        std::swap(entry.plain, entry.mirrored);
    }
    user.flipped = !user.flipped;
    user.list = wanted.get();
    return user.list;
}

void CMoxCelCache::StopOffering(int handle) {
    if (const Handle* user = nullptr; FindHandle(handle, &user) != kNone)
        EntryOf(*user).offered = false;
}

bool CMoxCelCache::SetMakeAlternates(bool make) {
    return std::exchange(m_makeAlternates, make);
}

int CMoxCelCache::FindEntry(int celListId, int module) const {
    const auto found = std::ranges::find_if(m_entries, [&](const Entry& entry) {
        return entry.offered && entry.celListId == celListId && entry.module == module;
    });
    return found == m_entries.end() ? kNone : static_cast<int>(found - m_entries.begin()) + 1;
}

int CMoxCelCache::FindEntryBySerial(int serial, const Entry** record) const {
    return FindBySerial(m_entries, serial, record);
}

int CMoxCelCache::FindHandle(int handle, const Handle** record) const {
    return FindBySerial(m_handles, handle, record);
}

Status CMoxCelCache::AddEntry(int celListId, int module, const CelListRecord* record) {
    std::unique_ptr<CMoxCelList> list;
    if (const Status status = m_stage->CreateCelList(celListId, record, list); Failed(status))
        return status;
    m_entries.push_back({.serial = ++lastEntrySerial,
                         .celListId = celListId,
                         .module = module,
                         .plain = std::move(list)});
    return StatusOk;
}

Status CMoxCelCache::PrepareForNewUser(Entry& entry, const CelListRecord* record) {
    if (!entry.plain)
        return m_stage->CreateCelList(entry.celListId, record, entry.plain);
    if (entry.mirrored || entry.references != 1 || !m_makeAlternates)
        return StatusOk;

    std::unique_ptr<CMoxCelList> list;
    if (const Status status = m_stage->CreateCelList(entry.celListId, record, list); Failed(status))
        return status;
    if (const Status status = list->FlipAll(FlipAxes::Horizontal); Failed(status))
        return status;
    entry.mirrored = std::move(list);
    return StatusOk;
}

CMoxCelCache::Entry& CMoxCelCache::EntryOf(const Handle& handle) {
    return m_entries[FindEntryBySerial(handle.entrySerial) - 1];
}
