#include <gtest/gtest.h>

#include "tests/support/bytes.h"
#include "toolkit/core/memory_copy.h"

namespace {

constexpr std::size_t kTooLarge = SIZE_MAX / 2;
const Bytes kContent{1, 2, 3, 200};

}  // namespace

TEST(Memory, ALockedBlockKeepsItsBytesWhetherOrNotItCanBeResized) {
    LockedBlock block = DuplicateToLocked(kContent);
    EXPECT_TRUE(IsBlockPointer(block.get()));

    EXPECT_EQ(ResizeLocked(block, kTooLarge), nullptr);
    EXPECT_EQ(Bytes{}.Append(BytesOf(block)), kContent);
    EXPECT_EQ(GlobalFlags(GlobalHandle(block.get())) & GMEM_LOCKCOUNT, 1U);

    const std::uint8_t* moved = ResizeLocked(block, 1 << 20);
    EXPECT_EQ(moved, block.get());
    EXPECT_EQ(LockedBlockSize(moved), 1U << 20);
    EXPECT_EQ(ComparePtrPtr(moved, kContent.data(), kContent.size()), 0);
}

TEST(Memory, AMasterPointerFollowsItsData) {
    MasterPtrBlock master = MasterPtrAlloc(kContent.size());
    CopyPtrToMaster(master, kContent.data(), kContent.size());
    EXPECT_EQ(MasterPtrResize(master, SIZE_MAX), nullptr);
    ASSERT_NE(MasterPtrResize(master, 1 << 20), nullptr);

    EXPECT_EQ(static_cast<void*>(*master), master.get() + 1);
    EXPECT_EQ(MasterPtrDataSize(master), 1U << 20);
    EXPECT_EQ(ComparePtrMaster(kContent.data(), MasterPtrDuplicate(master, 4), 4), 0);
    MasterPtrFree(master);
    EXPECT_EQ(MasterPtrDataSize(master), 0U);
}

TEST(Memory, CopiesAndComparesAcrossFormsAndLeavesHandlesUnlocked) {
    const UniqueGlobal original = DuplicateToHandle(kContent);
    UniqueGlobal handle = DuplicateHandle(original.get());
    ASSERT_NE(GlobalReAllocHandle(handle, 100), nullptr);
    EXPECT_EQ(GlobalHandleSize(handle.get()), 100U);
    const MasterPtrBlock master = MasterPtrAlloc(4);
    MoveHandleToMaster(master, handle.get(), 4);
    EXPECT_EQ(CompareHandleMaster(original.get(), master, 4), 0);

    MovePtrToMaster(master, *master + 1, 3);
    CopyMasterToHandle(handle.get(), master, 4);
    EXPECT_EQ(ComparePtrHandle(Bytes{2, 3, 200, 200}.data(), handle.get(), 4), 0);
    EXPECT_LT(ComparePtrHandle(Bytes{2, 3, 100}.data(), handle.get(), 3), 0);
    EXPECT_EQ(GlobalFlags(handle.get()) & GMEM_LOCKCOUNT, 0U);
}
