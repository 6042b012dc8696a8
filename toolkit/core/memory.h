// Blocks of global memory, in the toolkit's three forms: locked for life, behind a handle, and
// behind a master pointer. Whatever cannot be allocated comes back null.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/formats/byte_reader.h"
#include "platform/win32/handles.h"
#include "platform/win32/pinned.h"

using ByteSpan = std::span<std::uint8_t>;

// A moveable block that stays locked for its whole life.
struct LockedBlockDeleter {
    void operator()(std::uint8_t* block) const;
};
using LockedBlock = std::unique_ptr<std::uint8_t[], LockedBlockDeleter>;

LockedBlock GlobalAllocLocked(std::size_t size);
LockedBlock DuplicateToLocked(ByteView source);
void GlobalFreeLocked(LockedBlock& block);
std::size_t LockedBlockSize(const void* block);
bool IsBlockPointer(const void* pointer);
inline constexpr auto& IsBlockPointer2 = IsBlockPointer;

// The block may move. Returns its new address, or null with the block as it was.
[[nodiscard]] std::uint8_t* ResizeLocked(LockedBlock& block, std::size_t size);

inline ByteSpan BytesOf(const LockedBlock& block) {
    return {block.get(), LockedBlockSize(block.get())};
}

// A moveable block that is locked only while it is used.
UniqueGlobal GlobalAllocHandle(std::size_t size);
UniqueGlobal DuplicateToHandle(ByteView source);
UniqueGlobal DuplicateHandle(HGLOBAL handle);
UniqueGlobal CopyResourceToHandle(HGLOBAL loadedResource, std::size_t size);
void FreeGlobalHandle(UniqueGlobal& handle);
std::size_t GlobalHandleSize(HGLOBAL handle);
void* LockGlobalHandle(HGLOBAL handle);
void UnlockGlobalHandle(HGLOBAL handle);

// Returns the handle, or null with the block as it was.
[[nodiscard]] HGLOBAL GlobalReAllocHandle(UniqueGlobal& handle, std::size_t size);

// Keeps a handle's block locked. A null handle has no bytes.
class HandleLock : Pinned {
public:
    explicit HandleLock(HGLOBAL handle);
    ~HandleLock();

    std::uint8_t* get() const { return m_bytes.data(); }
    ByteSpan Span() const { return m_bytes; }

private:
    HGLOBAL m_handle;
    ByteSpan m_bytes;
};

// A locked block that begins with the address of the data that follows.
class MasterPtrBlock {
public:
    std::uint8_t** get() const { return reinterpret_cast<std::uint8_t**>(m_block.get()); }
    std::uint8_t* operator*() const { return *get(); }
    explicit operator bool() const { return m_block != nullptr; }

private:
    friend MasterPtrBlock MasterPtrAlloc(std::size_t size);
    friend std::uint8_t** MasterPtrResize(MasterPtrBlock& master, std::size_t size);

    std::uint8_t** PointAtData();

    LockedBlock m_block;
};

MasterPtrBlock MasterPtrAlloc(std::size_t size);
MasterPtrBlock MasterPtrDuplicate(const MasterPtrBlock& source, std::size_t size);
void MasterPtrFree(MasterPtrBlock& master);
std::size_t MasterPtrDataSize(const MasterPtrBlock& master);

// The block may move. Returns its new address, or null with the block as it was.
[[nodiscard]] std::uint8_t** MasterPtrResize(MasterPtrBlock& master, std::size_t size);

inline bool IsValidPtr(const void* pointer) {
    return pointer != nullptr;
}

inline bool IsValidHandle(HGLOBAL handle) {
    return handle != nullptr;
}
