#include "framework/support/path.h"

#include <gtest/gtest.h>

#include "tests/support/files.h"

TEST(Path, SplitsAtTheDriveTheLastSeparatorAndTheLastDot) {
    const std::string tooLong(300, 'N');
    const struct {
        std::string path, drive, dir, baseName, ext;
    } cases[] = {
        {R"(C:\APP\TITLES\ABC.TTL)", "C:", R"(\APP\TITLES\)", "ABC", ".TTL"},
        {"A.B.C", "", "", "A.B", ".C"},
        {".TTL", "", "", "", ".TTL"},
        {"V1.0/FOO", "", "V1.0/", "FOO", ""},
        {"D:NAME", "D:", "", "NAME", ""},
        {tooLong + ".X", "", "", tooLong.substr(0, 255), ".X"},
        {"", "", "", "", ""},
    };
    for (const auto& [text, drive, dir, baseName, ext] : cases) {
        const CmfxPath path{text};
        EXPECT_EQ(std::tuple(path.GetDrive(), path.GetDir(), path.GetBaseName(), path.GetExt()),
                  std::tuple(drive, dir, baseName, ext));
    }
}

TEST(Path, ResolvesAgainstItsBase) {
    const struct {
        const char *name, *expected;
    } cases[] = {
        {"A.TTL", R"(C:\APP\A.TTL)"},     {R"(VIDEO\)", R"(C:\APP\VIDEO\)"},
        {"/X", R"(C:\APP\/X)"},           {R"(\DATA\X.DAT)", R"(C:\DATA\X.DAT)"},
        {R"(D:\MEDIA\)", R"(D:\MEDIA\)"}, {"D:NAME", "D:NAME"},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(CmfxPath(name, R"(C:\APP\BASE.EXE)").GetFullPath(), expected) << name;
}

TEST(Path, StripsOnlyABackslashAndNeverTheRoots) {
    EXPECT_EQ(CmfxPath{R"(C:\A\B.C)"}.GetDirPath(true), R"(C:\A)");
    EXPECT_EQ(CmfxPath{R"(C:\B.C)"}.GetDirPath(true), R"(C:\)");
    EXPECT_EQ(CmfxPath{"A/"}.GetDir(true), "A/");
}

TEST(Path, ResolvesAgainstTheSpecialFolders) {
    const struct {
        SpecialFolder folder;
        std::string expected;
    } cases[] = {
        {SpecialFolder::None, "X"},
        {SpecialFolder::Program, BuildPath("tests/framework/support/X")},
        {SpecialFolder::Windows, R"(C:\windows\X)"},
        {SpecialFolder::System, R"(C:\windows\system32\X)"},
        {SpecialFolder::Temp, (std::filesystem::temp_directory_path() / "X").string()},
    };
    for (const auto& [folder, expected] : cases)
        EXPECT_EQ(CmfxPath("X", folder).GetFullPath(), expected);
}
