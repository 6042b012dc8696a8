#include "framework/support/file_finder.h"

#include <gmock/gmock.h>

#include "tests/support/files.h"
#include "tests/support/host.h"

namespace {

class FileFinder : public testing::Test {
protected:
    FileFinder() {
        folder.Write("PLAIN.TTL", "");
        folder.Write("SUB/INNER.TTL", "");
        SetFileAttributesA(folder.Write("LOCKED.DAT", "").c_str(), FILE_ATTRIBUTE_READONLY);
    }

    std::vector<std::string> Names(CmfxFileFinder&& finder) const {
        std::vector<std::string> names;
        std::string path;
        DWORD attributes = 0;
        while (finder.FindNext(path, attributes)) {
            EXPECT_EQ(attributes, GetFileAttributesA(path.c_str())) << path;
            names.push_back(path.substr(folder.Path().size()));
        }
        return names;
    }

    TempFolder folder;
};

}  // namespace

TEST_F(FileFinder, FiltersByAttributesAsItsModeSays) {
    const struct {
        DWORD mask;
        AttributeMatch mode;
        std::vector<std::string> expected;
    } cases[] = {
        {0, AttributeMatch::Any, {"LOCKED.DAT", "PLAIN.TTL", "SUB"}},
        {FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_DIRECTORY,
         AttributeMatch::OnlyThese,
         {"PLAIN.TTL", "SUB"}},
        {FILE_ATTRIBUTE_ARCHIVE, AttributeMatch::AllOfThese, {"LOCKED.DAT", "PLAIN.TTL"}},
        {FILE_ATTRIBUTE_ARCHIVE, AttributeMatch::Exactly, {"PLAIN.TTL"}},
    };
    for (const auto& [mask, mode, expected] : cases) {
        EXPECT_THAT(Names({folder.Path("*"), mask, mode}),
                    testing::UnorderedElementsAreArray(expected));
    }
}

TEST_F(FileFinder, ASearchThatHasEndedStaysEnded) {
    CmfxFileFinder finder{folder.Path("*.AVI")};
    std::string path = "untouched";
    DWORD attributes = 0;
    EXPECT_FALSE(finder.FindNext(path, attributes));
    finder.Reset(folder.Path("*"), 0, AttributeMatch::Any);
    EXPECT_FALSE(finder.FindNext(path, attributes));
    EXPECT_EQ(path, "untouched");
}

TEST_F(FileFinder, AnythingThatMatchesExists) {
    // Wine keeps few attributes. A link to a folder has one that ordinary entries lack.
    RunOnHost("cd '" + HostPath(folder.Path()) + "' && ln -s SUB LINK");
    ASSERT_TRUE(GetFileAttributesA(folder.Path("LINK").c_str()) & FILE_ATTRIBUTE_REPARSE_POINT);

    for (const char* name : {"PLAIN.TTL", "LOCKED.DAT", "SUB", "LINK", "*.DAT"})
        EXPECT_TRUE(FileExists(folder.Path(name))) << name;
    for (const char* name : {"INNER.TTL", "*.AVI", "NONE/*"})
        EXPECT_FALSE(FileExists(folder.Path(name))) << name;
}
