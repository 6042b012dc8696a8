// The animation sequences of an actor, of which it runs one at a time.
#pragma once

#include "engine/core/owned_list.h"
#include "engine/scripts/sequence.h"

class CMoxSequenceList : Pinned {
public:
    // For Select.
    static constexpr int kNext = 0;
    static constexpr int kRandom = -1;

    virtual ~CMoxSequenceList() = default;

    // From resources of the current module with consecutive ids. A failure leaves the list empty.
    virtual Status Load(int firstId, int count, CMoxActor& owner);
    virtual void DeleteAll();

    int GetCount() const { return static_cast<int>(m_sequences.size()); }

    // Counted from 1; null outside the list.
    CMoxSequence* GetAt(int position) const { return ObjectAt(m_sequences, position); }
    CMoxSequence* GetCurrent() const { return GetAt(m_current); }

    // Starts a sequence. A position outside the list changes nothing.
    virtual void Select(int position);

    // Both are false while none is selected.
    virtual bool Step();
    virtual bool CurrentMoved() const;

private:
    Status LoadNext(int id, CMoxActor& owner);

    OwnedList<CMoxSequence> m_sequences;
    int m_current = 0;
};
