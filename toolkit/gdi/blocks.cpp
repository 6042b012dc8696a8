#include "toolkit/gdi/blocks.h"

#include <algorithm>

ByteView LockResourceById(HMODULE module, const char* name, const char* type) {
    const HRSRC found = FindResourceA(module, name, type);
    const HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    const void* data = loaded ? LockResource(loaded) : nullptr;
    if (!data)
        return {};
    return {static_cast<const std::uint8_t*>(data), SizeofResource(module, found)};
}

UniqueGlobal CopyGlobalBlock(HGLOBAL block) {
    return DuplicateHandle(block);
}

void CopyBackward(std::uint8_t* destination, const std::uint8_t* source, std::size_t count) {
    std::copy_backward(source, source + count, destination + count);
}
