#include <gmock/gmock.h>

#include "tests/support/engine/plugin_folder.h"
#include "tests/support/toolkit/toolkit_fixture.h"
#include "toolkit/core/resource.h"

namespace {

using testing::ElementsAre;

constexpr int kResNote = 500;

class ModuleFolder : public ToolkitFixture {
protected:
    // The library holds its module's name as a note too.
    std::string AddPlugin(std::string_view file, int id, std::string_view name) {
        ResourceLibrary library;
        library.Add(kResNote, 1, Bytes{}.Text(name));
        const std::string path = files.Write(file, "");
        SavePlugin(library, path, id, name);
        return path;
    }

    static std::string CurrentNote() {
        const ByteView note = ResourceBytes(kResNote, 1).value_or(ByteView{});
        return {note.begin(), note.end()};
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (int index = 1; index <= folder.Count(); ++index)
            names.push_back(folder.GetName(index));
        return names;
    }

    static bool IsLoaded(const std::string& path) { return GetModuleHandleA(path.c_str()); }

    const HINSTANCE program = GetModuleHandleA(nullptr);
    TempFolder files;
    PluginFolder folder{files.Path("MODULES")};
};

TEST_F(ModuleFolder, ScanLoadsWhatItCanAndSortsItByName) {
    AddPlugin(R"(MODULES\1.DLL)", 30, "Cove");
    AddPlugin(R"(MODULES\2.DLL)", 20, "bay");
    AddPlugin(R"(MODULES\3.DLL)", 10, "Atoll");
    AddPlugin(R"(MODULES\OTHER.BIN)", 40, "Dune");
    files.Write(R"(MODULES\TEXT.DLL)", "not a library");

    ASSERT_EQ(folder.Init(), StatusOk);
    ASSERT_EQ(folder.Scan(), StatusOk);

    EXPECT_THAT(Names(), ElementsAre("Atoll", "bay", "Cove"));
    EXPECT_EQ(folder.CountMatches(files.Path("MODULES")), 4);
    EXPECT_EQ(folder.IndexOfId(30), 3);
    EXPECT_EQ(folder.GetIdAt(1), 10);
    EXPECT_EQ(folder.GetNameById(20), "bay");
    EXPECT_EQ(folder.IndexOfId(40), -1);
    EXPECT_EQ(folder.GetIdAt(4), -1);
    EXPECT_EQ(folder.GetNameById(40), "");
}

TEST_F(ModuleFolder, ScanTellsAnEmptyFolderFromOneOfBrokenFiles) {
    EXPECT_EQ(folder.Init(), StatusNoMatchingFile);
    EXPECT_EQ(folder.Scan(files.Path().c_str()), StatusNoMatchingFile);
    files.Write(R"(MODULES\TEXT.DLL)", "not a library");
    EXPECT_EQ(folder.Scan(), StatusNoModuleLoaded);
}

TEST_F(ModuleFolder, AddModuleSaysWhyItRefusesALibraryAndUnloadsIt) {
    AddPlugin(R"(MODULES\FIRST.DLL)", 5, "First");
    AddPlugin(R"(MODULES\TWIN.DLL)", 5, "Twin");
    ResourceLibrary{}.SaveAs(files.Path(R"(MODULES\BARE.DLL)"));
    ResourceLibrary{}
        .Add(kResPluginInfo, kPluginInfoId, Bytes{}.Zeros(20))
        .SaveAs(files.Path(R"(MODULES\SHORT.DLL)"));

    const struct {
        const char* file;
        Status status;
        int id;
    } cases[] = {
        {"FIRST.DLL", StatusOk, 5},
        {"TWIN.DLL", StatusDuplicateModule, -1},
        {"BARE.DLL", StatusNoResource, -1},
        {"SHORT.DLL", StatusUnsupported, -1},
        {"ABSENT.DLL", StatusNoModuleLoaded, -1},
    };
    for (const auto& [file, status, expectedId] : cases) {
        int id = 0;
        EXPECT_EQ(folder.AddModule(file, &id), status) << file;
        EXPECT_EQ(id, expectedId) << file;
        EXPECT_EQ(IsLoaded(file), !Failed(status)) << file;
    }
    EXPECT_THAT(Names(), ElementsAre("First"));
}

TEST_F(ModuleFolder, APlainFolderTakesOneLibraryAsModuleZero) {
    const std::string path = AddPlugin(R"(MODULES\A.DLL)", 1, "One");
    AddPlugin(R"(MODULES\B.DLL)", 2, "Two");
    CMoxModuleFolder plain{program, "*.DLL", files.Path("MODULES")};
    EXPECT_EQ(plain.AddModule("A.DLL", nullptr), StatusOk);
    EXPECT_EQ(plain.AddModule("B.DLL", nullptr), StatusDuplicateModule);
    ASSERT_EQ(plain.Select(0), StatusOk);
    EXPECT_EQ(CurrentNote(), "One");

    plain.SelectDefault();
    plain.GetAt(1)->Close();
    EXPECT_FALSE(IsLoaded(path));
    EXPECT_EQ(plain.GetInstance(0), nullptr);
}

TEST_F(ModuleFolder, SelectSwitchesTheCurrentResources) {
    AddPlugin(R"(MODULES\A.DLL)", 1, "One");
    AddPlugin(R"(MODULES\B.DLL)", 2, "Two");
    EXPECT_EQ(folder.GetInstance(kDefaultInstanceId), program);
    EXPECT_EQ(folder.GetCurrentInstance(), nullptr);
    ASSERT_EQ(folder.Scan(), StatusOk);

    EXPECT_EQ(folder.Select(2), StatusOk);
    EXPECT_EQ(folder.Select(7), StatusUnsupported);
    EXPECT_EQ(CurrentNote(), "Two");
    EXPECT_EQ(folder.GetCurrentId(), 2);
    EXPECT_EQ(folder.GetCurrentInstance(), folder.GetInstance(2));

    folder.SelectDefault();
    EXPECT_EQ(CurrentResModule(), program);
    EXPECT_EQ(folder.GetCurrentId(), kDefaultInstanceId);
}

TEST_F(ModuleFolder, ARemovedModuleIsUnloadedAndNoLongerCurrent) {
    const std::string one = AddPlugin(R"(MODULES\A.DLL)", 1, "One");
    const std::string two = AddPlugin(R"(MODULES\B.DLL)", 2, "Two");
    ASSERT_EQ(folder.Scan(), StatusOk);
    ASSERT_EQ(folder.Select(2), StatusOk);

    folder.RemoveModule(1);
    EXPECT_FALSE(IsLoaded(one));
    EXPECT_EQ(CurrentNote(), "Two");

    folder.DeleteAll();
    EXPECT_FALSE(IsLoaded(two));
    EXPECT_EQ(CurrentResModule(), program);
    EXPECT_EQ(folder.GetCurrentInstance(), nullptr);
}

TEST_F(ModuleFolder, LooksBesideTheProgramAndThenInTheWindowsFolder) {
    const UniqueModule host{LoadLibraryA(AddPlugin("HOST.DLL", 1, "Host").c_str())};
    const auto find = [](const CMoxModuleFolder& folder) {
        std::string path;
        const Status status = folder.FindFolder(path);
        return Failed(status) ? std::to_string(static_cast<int>(status)) : path;
    };
    char windows[MAX_PATH];
    GetWindowsDirectoryA(windows, MAX_PATH);
    const std::string system = std::string{windows} + R"(\system32)";

    EXPECT_EQ(find({host.get(), "user32.*", "system32", true}), system);
    files.Write(R"(system32\user32.txt)", "");
    EXPECT_EQ(find({host.get(), "user32.*", "system32", true}), files.Path("system32"));
    EXPECT_EQ(find({host.get(), "user32.*", "system32", false}), system);
    EXPECT_EQ(find({host.get(), "absent.*", "system32", true}), "100");

    EXPECT_EQ(find({host.get(), "user32.*", "system32"}), files.Path("system32"));
    EXPECT_EQ(find({host.get(), "user32.*", system}), system);
    EXPECT_EQ(find({host.get(), "absent.*", "system32"}), "101");
}

TEST_F(ModuleFolder, APluginDescribesItselfAndFreesOnlyWhatItLoaded) {
    const Bytes info = PluginInfoBytes(-7, std::string(40, 'n'), 12);
    resources.Add(kResPluginInfo, kPluginInfoId, info);
    const HMODULE library = LoadResources();

    EXPECT_EQ(CMoxPluginModule{}.Load(), StatusNoResource);

    CMoxPluginModule plugin{0, "unread", library};
    ASSERT_EQ(plugin.Load(), StatusOk);
    EXPECT_EQ(plugin.GetId(), -7);
    EXPECT_EQ(plugin.GetInfoValue(), 12);
    EXPECT_EQ(plugin.GetName(), std::string(31, 'n'));
    EXPECT_THAT(plugin.GetInfoBlock(), testing::ElementsAreArray(info));

    plugin.Close();
    EXPECT_TRUE(ResourceBytes(kResPluginInfo, kPluginInfoId));
}

}  // namespace
