// The toolkit's dynamic array: plain values in one locked block, at positions counted from 1.
#pragma once

#include <algorithm>
#include <limits>
#include <tuple>
#include <type_traits>
#include <utility>

#include "toolkit/core/memory.h"
#include "toolkit/core/status.h"

class CMoxCollection : Pinned {
public:
    virtual ~CMoxCollection() = default;

    virtual int GetCount() const { return m_count; }
    virtual bool IsEmpty() const { return m_count == 0; }

protected:
    int m_count = 0;
};

// Usable once Init has succeeded. The storage grows and shrinks by a fixed step, and always has a
// spare element behind the last one: the scratch slot. Positions are not checked unless noted.
template <typename Element>
class CMoxArray : public CMoxCollection {
    static_assert(std::is_trivially_copyable_v<Element>);

public:
    static constexpr int kNotFound = -1;

    Status Init(int capacity) {
        m_storage = GlobalAllocLocked(StorageSize(capacity));
        m_capacity = m_storage ? capacity : 0;
        m_count = 0;
        return m_storage ? StatusOk : StatusNoMemory;
    }

    virtual void Store(const Element& source, int position) { StoreAt(source, position); }
    virtual Element Fetch(int position) const { return FetchAt(position); }
    virtual void StoreAt(const Element& source, int position) { *Slot(position) = source; }
    virtual Element FetchAt(int position) const { return *Slot(position); }

    // A position past the end appends.
    virtual Status InsertAt(Element source, int position) {
        if (m_locked)
            return StatusRefused;
        if (m_count >= m_capacity) {
            if (const Status status = Grow(); Failed(status))
                return status;
        }

        position = std::min(position, m_count + 1);
        std::copy_backward(Slot(position), end(), end() + 1);
        ++m_count;
        StoreAt(source, position);
        return StatusOk;
    }

    // A position past the end drops the last element.
    virtual void RemoveAt(int position) {
        if (m_locked || m_count == 0)
            return;
        if (position < m_count)
            std::copy(Slot(position + 1), end(), Slot(position));
        --m_count;
        if (m_growBy > 0 && m_count + m_growBy < m_capacity)
            std::ignore = SetCapacity(m_capacity - m_growBy);
    }

    virtual void RemoveAll() {
        std::ignore = SetCapacity(0);
        m_count = 0;
    }

    virtual void Move(int from, int to) {
        if (from == to)
            return;
        SaveToScratch(from);
        if (to > from)
            std::copy(Slot(from + 1), Slot(to + 1), Slot(from));
        else
            std::copy_backward(Slot(to), Slot(from), Slot(from + 1));
        RestoreFromScratch(to);
    }

    virtual void Swap(int a, int b) {
        SaveToScratch(a);
        *Slot(a) = *Slot(b);
        RestoreFromScratch(b);
    }

    // The first position at which compare(key, element) is 0, or kNotFound.
    template <typename Key, typename Compare>
    int Find(const Key& key, Compare compare) const {
        for (int position = 1; position <= m_count; ++position) {
            if (compare(key, std::as_const(*Slot(position))) == 0)
                return position;
        }
        return kNotFound;
    }

    int GetCapacity() const { return m_capacity; }

    virtual Status SetCapacity(int capacity) {
        if (!ResizeLocked(m_storage, StorageSize(capacity)))
            return StatusNoMemory;
        m_capacity = capacity;
        return StatusOk;
    }

    // Fails with a step below 1, which would make no room or even take some away.
    virtual Status Grow() {
        return m_growBy > 0 ? SetCapacity(m_capacity + m_growBy) : StatusNoMemory;
    }

    virtual void SetGrowBy(std::int16_t step) { m_growBy = step; }

    // A locked array refuses inserts and ignores removals. Returns the previous state.
    virtual bool SetLocked(bool locked) { return std::exchange(m_locked, locked); }

    virtual void SaveToScratch(int position) { *Slot(m_count + 1) = *Slot(position); }
    virtual void RestoreFromScratch(int position) { *Slot(position) = *Slot(m_count + 1); }
    virtual std::size_t ByteOffset(int position) const { return (position - 1) * kElementSize; }

    Element* begin() const { return Slot(1); }
    Element* end() const { return Slot(m_count + 1); }

private:
    static constexpr std::size_t kElementSize = sizeof(Element);  // NOLINT: pointers are meant too

    // For a capacity that cannot be had, a size that cannot be allocated.
    static std::size_t StorageSize(int capacity) {
        constexpr std::size_t kMax = std::numeric_limits<std::size_t>::max();
        const auto elements = static_cast<std::size_t>(capacity) + 1;
        return capacity >= 0 && elements <= kMax / kElementSize ? elements * kElementSize : kMax;
    }

    Element* Slot(int position) const {
        return reinterpret_cast<Element*>(m_storage.get() + ByteOffset(position));
    }

    LockedBlock m_storage;
    int m_capacity = 0;
    int m_growBy = 3;
    bool m_locked = false;
};
