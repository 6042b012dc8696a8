#include "framework/support/settings.h"

#include <gtest/gtest.h>

#include "tests/support/files.h"

namespace {

class RegistrySettings : public testing::Test {
protected:
    static constexpr const char* kKey = R"(Software\NimbalTest)";

    ~RegistrySettings() override { RegDeleteTreeA(HKEY_CURRENT_USER, kKey); }

    static void Write(const std::string& section, const char* name, DWORD type, const Bytes& data) {
        ASSERT_EQ(RegSetKeyValueA(HKEY_CURRENT_USER, (kKey + ('\\' + section)).c_str(), name, type,
                                  data.data(), data.size()),
                  ERROR_SUCCESS);
    }
};

}  // namespace

TEST(IniSettings, ReadsNumbersAndFlagsFromText) {
    const TempFolder folder;
    CmfxSettings settings;
    settings.SetIniFile(folder.Write(
        "A.INI",
        "[ONE]\nMixed=12abc\nWord=abc\nOff=0\nOn=2\n[TWO]\nLong=" + std::string(300, 'x')));
    EXPECT_EQ(settings.GetLong("Mixed", -7), -7);

    settings.OpenSection("ONE");
    EXPECT_EQ(settings.GetLong("Mixed", -7), 12);
    EXPECT_EQ(settings.GetLong("Word", -7), 0);
    EXPECT_FALSE(settings.GetBool("Off", true));
    EXPECT_TRUE(settings.GetBool("On", false));
    EXPECT_TRUE(settings.GetBool("Missing", true));
    EXPECT_EQ(settings.GetString("Long", "", "TWO"), std::string(255, 'x'));

    settings.CloseSection();
    EXPECT_FALSE(settings.IsSectionOpen());
}

TEST(IniSettings, TheParentAnswersForWhatTheFileLacks) {
    const TempFolder folder;
    CmfxSettings parent;
    parent.SetIniFile(folder.Write("BASE.INI", "[S]\nBoth=parent\nInherited=parent\n"));
    CmfxSettings child;
    child.SetIniFile(folder.Write("OWN.INI", "[S]\nBoth=child\n"));
    child.SetParent(&parent);
    child.OpenSection("S");

    EXPECT_EQ(child.GetString("Both", "default"), "child");
    EXPECT_EQ(child.GetString("Inherited", "default"), "parent");
    EXPECT_EQ(child.GetString("Neither", "default"), "default");
}

TEST_F(RegistrySettings, ReadsOnlyValuesOfTheTypeItKeeps) {
    Write("One", "Text", REG_SZ, Bytes{}.Text("34").U8(0));
    Write("One", "Number", REG_DWORD, Bytes{}.I32(56));

    const CmfxSettings asText{HKEY_CURRENT_USER, kKey, "One"};
    EXPECT_EQ(asText.GetLong("Text", -1), 34);
    EXPECT_EQ(asText.GetLong("Number", -1), -1);
    EXPECT_EQ(asText.GetString("Text", "none", "Missing"), "none");

    CmfxSettings asNumbers;
    EXPECT_FALSE(asNumbers.OpenKey(HKEY_CURRENT_USER, R"(Software\NimbalTest\Missing)", false));
    ASSERT_TRUE(asNumbers.OpenKey(HKEY_CURRENT_USER, kKey, false));
    EXPECT_EQ(asNumbers.GetLong("Text", -1, "One"), -1);
    EXPECT_EQ(asNumbers.GetLong("Number", -1, "One"), 56);
}

TEST_F(RegistrySettings, ReadsFromTheNamedSectionOrElseTheOpenOne) {
    Write("One", "Name", REG_SZ, Bytes{}.Text("first").U8(0));
    Write("Two", "Name", REG_SZ, Bytes{}.Text("second").U8(0));

    CmfxSettings settings{HKEY_CURRENT_USER, kKey, "One"};
    EXPECT_EQ(settings.GetString("Name", "none", "Two"), "second");
    EXPECT_EQ(settings.GetString("Name", "none"), "first");
    EXPECT_TRUE(settings.CloseSection());
    EXPECT_EQ(settings.GetString("Name", "none"), "none");

    EXPECT_TRUE(settings.OpenSection("Two"));
    EXPECT_FALSE(settings.OpenSection("Missing"));
    EXPECT_FALSE(settings.IsSectionOpen());
}

TEST_F(RegistrySettings, ReadsAStringThatLacksItsTerminator) {
    // With a zero right behind the data, Wine would store that as well.
    ASSERT_EQ(RegSetKeyValueA(HKEY_CURRENT_USER, R"(Software\NimbalTest\One)", "Cut", REG_SZ,
                              "abcdef", 3),
              ERROR_SUCCESS);
    EXPECT_EQ(CmfxSettings(HKEY_CURRENT_USER, kKey, "One").GetString("Cut"), "abc");
}

TEST_F(RegistrySettings, ClosesNoKeyTwiceAndNoneThatItBorrowed) {
    HKEY other = nullptr;
    {
        CmfxSettings settings{HKEY_CURRENT_USER, kKey};
        settings.CloseKey();
        // This takes over the handle value that has just become free.
        ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, kKey, 0, KEY_READ, &other), ERROR_SUCCESS);
        EXPECT_TRUE(settings.OpenKey(other, "", false));
    }
    EXPECT_EQ(RegCloseKey(other), ERROR_SUCCESS);
}
