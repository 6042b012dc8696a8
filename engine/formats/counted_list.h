// The shape of most lists in the engine's resources: a 16-bit count, and that many items.
#pragma once

#include <vector>

#include "platform/formats/byte_reader.h"

// `readItem` takes the reader and the item to fill, and says whether the item is sound. The list
// grows only by items that were there to read, whatever the count claims.
template <typename Item, typename ReadItem>
[[nodiscard]] bool ReadCountedList(ByteReader& reader, std::vector<Item>& items,
                                   ReadItem readItem) {
    const int count = reader.I16();
    items.clear();
    for (int i = 0; i < count; ++i) {
        if (!readItem(reader, items.emplace_back()) || !reader.Ok())
            return false;
    }
    return count >= 0 && reader.Ok();
}
