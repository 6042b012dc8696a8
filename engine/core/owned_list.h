// A list that owns its objects, whose positions count from 1 like all others in the engine.
#pragma once

#include <memory>
#include <vector>

template <typename Object>
using OwnedList = std::vector<std::unique_ptr<Object>>;

// Null outside the list.
template <typename Object>
Object* ObjectAt(const OwnedList<Object>& list, int position) {
    return position >= 1 && position <= std::ssize(list) ? list[position - 1].get() : nullptr;
}
