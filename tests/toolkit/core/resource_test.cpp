#include "toolkit/core/resource.h"

#include <gtest/gtest.h>

#include "tests/support/gdi_leak_check.h"
#include "tests/support/resource_library.h"
#include "toolkit/core/memory.h"
#include "toolkit/core/res_file_selector.h"

namespace {

std::string AsText(std::optional<ByteView> bytes) {
    return bytes ? std::string(bytes->begin(), bytes->end()) : "(missing)";
}

std::string AsText(const UniqueGlobal& block) {
    return AsText(HandleLock{block.get()}.Span());
}

// The test program's module is current; module 7 is a library with resources of its own.
class Resources : public testing::Test, public ResourceContext {
protected:
    Resources() { EXPECT_EQ(CreateCurrentResFile(GetModuleHandleA(nullptr)), StatusOk); }
    ~Resources() override { DeleteCurrentResFile(); }

    Status Select(int moduleId) override {
        if (moduleId != 7)
            return StatusNoResource;
        GetCurrentResFile()->SetModule(other);
        return StatusOk;
    }

    HMODULE GetInstance(int moduleId) const override { return moduleId == 7 ? other : nullptr; }

    GdiLeakCheck leaks;
    const Bytes dib = Bytes{}.I32(40, 1, 1).I16(1, 24).Zeros(24).U8(1, 2, 3, 0);
    ResourceLibrary library;
    HMODULE other =
        library.Add(kResSound, 1, Bytes{}.Text("other sound")).Add(kResBitmap, 5, dib).Load();
};

}  // namespace

TEST_F(Resources, TheTypeDecidesWhatAResourceFileGives) {
    const CMoxResFile own{GetModuleHandleA(nullptr)};
    EXPECT_EQ(AsText(own.LockResource(own.GetResource("NOTES", 2))), "named");
    EXPECT_EQ(own.SizeOfResource(kResCursor, 3), 8U);
    EXPECT_FALSE(own.GetResource(kResCursor, 3));
    EXPECT_FALSE(own.GetResource(kResSound, 2));

    const CMoxResFile pictures{other};
    EXPECT_EQ(GetObjectType(pictures.GetResource(RT_BITMAP, 5).bitmap.get()), DWORD{OBJ_BITMAP});
    EXPECT_EQ(Bytes{}.Append(pictures.LockResource(pictures.GetResource(kResBitmapBytes, 5))), dib);
}

TEST_F(Resources, ACopyHasTheResourcesRealSize) {
    const CMoxResFile& file = *GetCurrentResFile();
    EXPECT_EQ(AsText(file.CopyResource(kResSound, 1)), "own sound");
    EXPECT_EQ(file.CopyResource(kResSound, 2), nullptr);

    CMoxResource resource{1, kResSound};
    EXPECT_EQ(resource.CopyToGlobal(), nullptr);
    resource.FindLoadLock();
    EXPECT_EQ(AsText(resource.CopyToGlobal()), "own sound");
    EXPECT_FALSE(resource.Lock());
    EXPECT_EQ(resource.Size(), 9U);
}

TEST_F(Resources, ANumberedTypeReplacesANamedOne) {
    CMoxResource resource;
    resource.Set(2, "NOTES", nullptr);
    EXPECT_EQ(AsText(resource.FindLoadLock()), "named");
    resource.Reset();
    resource.SetNum(1, kResSound, other);
    EXPECT_EQ(AsText(resource.FindLoadLock()), "other sound");
}

TEST_F(Resources, ASelectionLastsForItsScope) {
    {
        CMoxResFileSelector selector{this};
        EXPECT_EQ(selector.Select(kCurrentModule), StatusOk);
        EXPECT_EQ(selector.Select(8), StatusNoResource);
        EXPECT_EQ(CMoxResFileSelector{nullptr}.Select(7), StatusOk);
        EXPECT_EQ(AsText(ResourceBytes(kResSound, 1)), "own sound");

        EXPECT_EQ(selector.Select(7), StatusOk);
        EXPECT_EQ(AsText(ResourceBytes(kResSound, 1)), "other sound");
    }
    EXPECT_EQ(AsText(ResourceBytes(kResSound, 1)), "own sound");
}

TEST_F(Resources, NullLeavesTheCurrentFileAndModuleAsTheyAre) {
    CMoxResFile* file = GetCurrentResFile();
    EXPECT_EQ(SetCurrentResFile(nullptr), file);
    EXPECT_EQ(file->SetModule(nullptr), GetModuleHandleA(nullptr));
    EXPECT_EQ(CurrentResModule(), GetModuleHandleA(nullptr));
}
