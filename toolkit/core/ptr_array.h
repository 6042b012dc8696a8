// An array of pointers or numbers that are found and reordered by value. It owns nothing that they
// point to, and an operation on a value that is absent changes nothing.
#pragma once

#include "toolkit/core/array.h"

template <typename Value>
class CMoxPtrArray : public CMoxArray<Value> {
public:
    virtual Status Append(Value value) { return this->InsertAt(value, this->m_count + 1); }
    virtual Status AddLast(Value value) { return Append(value); }
    virtual Status Prepend(Value value) { return this->InsertAt(value, 1); }
    virtual Status InsertValueAt(Value value, int at) { return this->InsertAt(value, at); }

    // Behind the first element when the reference is absent.
    virtual Status InsertAfter(Value value, Value reference) {
        return this->InsertAt(value, std::max(PositionOf(reference), 1) + 1);
    }

    virtual void Remove(Value value) {
        if (const int position = PositionOf(value))
            this->RemoveAt(position);
    }

    // Counted from 0; -1 when absent.
    virtual int IndexOf(Value value) const {
        const Value* found = std::find(this->begin(), this->end(), value);
        return found == this->end() ? -1 : static_cast<int>(found - this->begin());
    }

    // Counted from 1; 0 when absent.
    virtual int PositionOf(Value value) const { return IndexOf(value) + 1; }
    virtual bool Contains(Value value) const { return IndexOf(value) != -1; }

    // Null outside the array.
    virtual Value GetAt(int position) const {
        return position >= 1 && position <= this->m_count ? this->FetchAt(position) : Value{};
    }

    virtual Value First() const { return GetAt(1); }
    virtual Value Last() const { return GetAt(this->m_count); }

    virtual void MoveToFront(Value value) { MoveTo(value, 1); }
    virtual void MoveToBack(Value value) { MoveTo(value, this->m_count); }
    virtual void MoveUp(Value value) { MoveTo(value, PositionOf(value) - 1); }
    virtual void MoveDown(Value value) { MoveTo(value, PositionOf(value) + 1); }

    // A position outside the array counts as its nearer end.
    virtual void MoveTo(Value value, int position) {
        if (const int from = PositionOf(value))
            this->Move(from, std::clamp(position, 1, this->m_count));
    }
};
