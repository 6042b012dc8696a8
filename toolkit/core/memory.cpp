#include "toolkit/core/memory.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace {

constexpr std::size_t kMasterPtrSize = sizeof(std::uint8_t*);
constexpr std::size_t kMaxMasterData = std::numeric_limits<std::size_t>::max() - kMasterPtrSize;

}  // namespace

void LockedBlockDeleter::operator()(std::uint8_t* block) const {
    const HGLOBAL handle = GlobalHandle(block);
    GlobalUnlock(handle);
    GlobalFree(handle);
}

LockedBlock GlobalAllocLocked(std::size_t size) {
    UniqueGlobal handle = GlobalAllocHandle(size);
    LockedBlock block{static_cast<std::uint8_t*>(LockGlobalHandle(handle.get()))};
    if (block)
        std::ignore = handle.release();
    return block;
}

LockedBlock DuplicateToLocked(ByteView source) {
    LockedBlock block = GlobalAllocLocked(source.size());
    if (block)
        std::ranges::copy(source, block.get());
    return block;
}

void GlobalFreeLocked(LockedBlock& block) {
    block.reset();
}

std::size_t LockedBlockSize(const void* block) {
    return block ? GlobalSize(GlobalHandle(block)) : 0;
}

bool IsBlockPointer(const void* pointer) {
    return pointer && GlobalHandle(pointer);
}

std::uint8_t* ResizeLocked(LockedBlock& block, std::size_t size) {
    // Windows takes a size of 0 as the order to discard the block, which then cannot be locked.
    if (!block || size == 0)
        return nullptr;

    const HGLOBAL handle = GlobalHandle(block.release());
    GlobalUnlock(handle);
    const HGLOBAL resized = GlobalReAlloc(handle, size, GMEM_MOVEABLE);
    block.reset(static_cast<std::uint8_t*>(GlobalLock(resized ? resized : handle)));
    return resized ? block.get() : nullptr;
}

UniqueGlobal GlobalAllocHandle(std::size_t size) {
    return UniqueGlobal{GlobalAlloc(GMEM_MOVEABLE, size)};
}

UniqueGlobal DuplicateToHandle(ByteView source) {
    UniqueGlobal handle = GlobalAllocHandle(source.size());
    if (handle)
        std::ranges::copy(source, HandleLock{handle.get()}.get());
    return handle;
}

UniqueGlobal DuplicateHandle(HGLOBAL handle) {
    return handle ? DuplicateToHandle(HandleLock{handle}.Span()) : nullptr;
}

UniqueGlobal CopyResourceToHandle(HGLOBAL loadedResource, std::size_t size) {
    const auto* data = static_cast<const std::uint8_t*>(LockResource(loadedResource));
    return data ? DuplicateToHandle({data, size}) : nullptr;
}

void FreeGlobalHandle(UniqueGlobal& handle) {
    handle.reset();
}

std::size_t GlobalHandleSize(HGLOBAL handle) {
    return GlobalSize(handle);
}

void* LockGlobalHandle(HGLOBAL handle) {
    return handle ? GlobalLock(handle) : nullptr;
}

void UnlockGlobalHandle(HGLOBAL handle) {
    GlobalUnlock(handle);
}

HGLOBAL GlobalReAllocHandle(UniqueGlobal& handle, std::size_t size) {
    const HGLOBAL resized = GlobalReAlloc(handle.get(), size, GMEM_MOVEABLE);
    if (resized) {
        std::ignore = handle.release();
        handle.reset(resized);
    }
    return resized;
}

HandleLock::HandleLock(HGLOBAL handle) : m_handle(handle) {
    if (void* data = LockGlobalHandle(handle))
        m_bytes = {static_cast<std::uint8_t*>(data), GlobalSize(handle)};
}

HandleLock::~HandleLock() {
    if (m_bytes.data())
        UnlockGlobalHandle(m_handle);
}

std::uint8_t** MasterPtrBlock::PointAtData() {
    *get() = m_block.get() + kMasterPtrSize;
    return get();
}

MasterPtrBlock MasterPtrAlloc(std::size_t size) {
    MasterPtrBlock master;
    if (size <= kMaxMasterData)
        master.m_block = GlobalAllocLocked(kMasterPtrSize + size);
    if (master)
        master.PointAtData();
    return master;
}

MasterPtrBlock MasterPtrDuplicate(const MasterPtrBlock& source, std::size_t size) {
    MasterPtrBlock copy = MasterPtrAlloc(size);
    if (copy)
        std::copy_n(*source, size, *copy);
    return copy;
}

void MasterPtrFree(MasterPtrBlock& master) {
    master = {};
}

std::size_t MasterPtrDataSize(const MasterPtrBlock& master) {
    return master ? LockedBlockSize(master.get()) - kMasterPtrSize : 0;
}

std::uint8_t** MasterPtrResize(MasterPtrBlock& master, std::size_t size) {
    if (size > kMaxMasterData || !ResizeLocked(master.m_block, kMasterPtrSize + size))
        return nullptr;
    return master.PointAtData();
}
