// Lets sprites share one loaded cel list. Each user holds a handle. When a second user arrives, the
// cache loads a mirrored copy, the alternate, so that each can face either way on its own.
#pragma once

#include <memory>
#include <vector>

#include "engine/sprites/cel_list.h"

class CMoxCelCache : Pinned {
public:
    // In place of a handle or an index.
    static constexpr int kNone = -1;

    struct Entry {
        int serial = 0;
        int celListId = 0;
        int module = 0;
        int references = 0;
        bool offered = true;

        // An entry without an alternate has one list, which moves between these as it is flipped.
        std::unique_ptr<CMoxCelList> plain{};
        std::unique_ptr<CMoxCelList> mirrored{};
    };

    struct Handle {
        int serial = 0;
        int entrySerial = 0;
        CMoxCelList* list = nullptr;
        bool flipped = false;
    };

    CMoxCelCache() = default;
    virtual ~CMoxCelCache() = default;

    virtual Status Init(CMoxStage* stage);

    // A new handle always starts on an unmirrored list. Lists are loaded from the current resource
    // module: from the record, or without one from the resource with that id.
    virtual Status Acquire(int celListId, int module, const CelListRecord* record, int& handle);
    virtual Status Release(int handle);

    // These give null or false for a handle that is not in the cache.
    virtual CMoxCelList* GetList(int handle) const;
    virtual bool HasAlternate(int handle) const;

    // Returns the handle's list from now on; also null when its cels could not be flipped.
    virtual CMoxCelList* Flip(int handle, FlipAxes axes);

    // For a user that is about to change its list behind the cache's back. The entry goes on
    // serving the handles it has, and later users get a new one.
    void StopOffering(int handle);

    // Returns the previous value.
    virtual bool SetMakeAlternates(bool make);

    // Each gives an index from 1, or kNone. A record lasts until the next Acquire or Release.
    virtual int FindEntry(int celListId, int module) const;
    virtual int FindEntryBySerial(int serial, const Entry** record = nullptr) const;
    virtual int FindHandle(int handle, const Handle** record = nullptr) const;

private:
    Status AddEntry(int celListId, int module, const CelListRecord* record);
    Status PrepareForNewUser(Entry& entry, const CelListRecord* record);
    Entry& EntryOf(const Handle& handle);

    CMoxStage* m_stage = nullptr;
    std::vector<Entry> m_entries;
    std::vector<Handle> m_handles;
    bool m_makeAlternates = true;
};
