// Where the DLLs that are bound late come from.
#include <string>

#include <gmock/gmock.h>

#include "platform/win32/pinned.h"
#include "tests/support/e2e/program.h"
#include "tests/support/files.h"

namespace {

// Wine loads its own DLL in place of one of the same name beside a program, unless its settings
// for the program ask for the other first, as Windows does. These ask that for one program's DLL,
// for as long as they live.
class BesideTheProgramFirst : Pinned {
public:
    BesideTheProgramFirst(const std::string& program, const std::string& dll)
        : m_key(R"(Software\Wine\AppDefaults\)" + program) {
        const std::string overrides = m_key + R"(\DllOverrides)";
        const char order[] = "native,builtin";
        EXPECT_EQ(RegSetKeyValueA(HKEY_CURRENT_USER, overrides.c_str(), dll.c_str(), REG_SZ, order,
                                  sizeof order),
                  ERROR_SUCCESS);
    }
    ~BesideTheProgramFirst() { RegDeleteTreeA(HKEY_CURRENT_USER, m_key.c_str()); }

private:
    std::string m_key;
};

}  // namespace

// winmm is not among the DLLs that Windows always takes from its own folder: loaded by its bare
// name, the one beside the program answers.
TEST(LateBinding, TakesWinmmFromTheSystemFolderAndNotFromBesideTheProgram) {
    const TempFolder folder;
    const std::string binder =
        folder.Copy(BuildPath("tests/platform/win32/late_binder.exe"), "binder.exe");
    folder.Copy(BuildPath("tests/platform/win32/stand_in/winmm.dll"), "winmm.dll");
    const BesideTheProgramFirst settings{"binder.exe", "winmm"};
    EXPECT_EQ((Program{binder, "by-name"}.WaitForExit()), 4242U);
    EXPECT_EQ(Program{binder}.WaitForExit(), midiOutGetNumDevs());
}
