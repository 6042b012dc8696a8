// Reaches resources and global blocks without the toolkit's resource objects.
#pragma once

#include "toolkit/core/memory.h"

// The resource's bytes, which last as long as their module; empty when it is missing.
ByteView LockResourceById(HMODULE module, const char* name, const char* type);

// A new moveable block of the same size; null for a null block.
UniqueGlobal CopyGlobalBlock(HGLOBAL block);

// For a move toward higher addresses, where the two may overlap.
void CopyBackward(std::uint8_t* destination, const std::uint8_t* source, std::size_t count);
