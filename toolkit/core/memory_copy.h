// Copying and comparing between the three forms of memory block. Every copy may overlap, so the
// Move names are the Copy routines. Comparisons are of unsigned bytes: negative, zero or positive.
#pragma once

#include <cstring>

#include "toolkit/core/memory.h"

inline void CopyPtrToPtr(void* to, const void* from, std::size_t size) {
    std::memmove(to, from, size);
}

inline void CopyHandleToPtr(void* to, HGLOBAL from, std::size_t size) {
    std::memmove(to, HandleLock{from}.get(), size);
}

inline void CopyMasterToPtr(void* to, const MasterPtrBlock& from, std::size_t size) {
    std::memmove(to, *from, size);
}

inline void CopyPtrToHandle(HGLOBAL to, const void* from, std::size_t size) {
    std::memmove(HandleLock{to}.get(), from, size);
}

inline void CopyHandleToHandle(HGLOBAL to, HGLOBAL from, std::size_t size) {
    std::memmove(HandleLock{to}.get(), HandleLock{from}.get(), size);
}

inline void CopyMasterToHandle(HGLOBAL to, const MasterPtrBlock& from, std::size_t size) {
    std::memmove(HandleLock{to}.get(), *from, size);
}

inline void CopyPtrToMaster(const MasterPtrBlock& to, const void* from, std::size_t size) {
    std::memmove(*to, from, size);
}

inline void CopyHandleToMaster(const MasterPtrBlock& to, HGLOBAL from, std::size_t size) {
    std::memmove(*to, HandleLock{from}.get(), size);
}

inline void CopyMasterToMaster(const MasterPtrBlock& to, const MasterPtrBlock& from,
                               std::size_t size) {
    std::memmove(*to, *from, size);
}

inline constexpr auto& MovePtrToPtr = CopyPtrToPtr;
inline constexpr auto& MoveHandleToPtr = CopyHandleToPtr;
inline constexpr auto& MoveMasterToPtr = CopyMasterToPtr;
inline constexpr auto& MovePtrToHandle = CopyPtrToHandle;
inline constexpr auto& MoveHandleToHandle = CopyHandleToHandle;
inline constexpr auto& MoveMasterToHandle = CopyMasterToHandle;
inline constexpr auto& MovePtrToMaster = CopyPtrToMaster;
inline constexpr auto& MoveHandleToMaster = CopyHandleToMaster;
inline constexpr auto& MoveMasterToMaster = CopyMasterToMaster;

inline int ComparePtrPtr(const void* a, const void* b, std::size_t size) {
    return std::memcmp(a, b, size);
}

inline int ComparePtrHandle(const void* a, HGLOBAL b, std::size_t size) {
    return std::memcmp(a, HandleLock{b}.get(), size);
}

inline int ComparePtrMaster(const void* a, const MasterPtrBlock& b, std::size_t size) {
    return std::memcmp(a, *b, size);
}

inline int CompareHandleHandle(HGLOBAL a, HGLOBAL b, std::size_t size) {
    return std::memcmp(HandleLock{a}.get(), HandleLock{b}.get(), size);
}

inline int CompareHandleMaster(HGLOBAL a, const MasterPtrBlock& b, std::size_t size) {
    return std::memcmp(HandleLock{a}.get(), *b, size);
}

inline int CompareMasterMaster(const MasterPtrBlock& a, const MasterPtrBlock& b, std::size_t size) {
    return std::memcmp(*a, *b, size);
}
