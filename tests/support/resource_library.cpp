#include "tests/support/resource_library.h"

#include <gtest/gtest.h>

ResourceLibrary& ResourceLibrary::Add(int type, int id, ByteView content) {
    m_resources[{type, id}] = Bytes{}.Append(content);
    return *this;
}

void ResourceLibrary::SaveAs(const std::string& path) const {
    const std::string blank = BuildPath("tests/support/blank_library.dll");
    ASSERT_TRUE(CopyFileA(blank.c_str(), path.c_str(), FALSE)) << path;
    const HANDLE update = BeginUpdateResourceA(path.c_str(), TRUE);
    ASSERT_NE(update, nullptr) << path;
    for (auto [key, content] : m_resources) {
        EXPECT_TRUE(UpdateResourceA(update, MAKEINTRESOURCEA(key.first),
                                    MAKEINTRESOURCEA(key.second), LANG_NEUTRAL, content.data(),
                                    content.size()));
    }
    ASSERT_TRUE(EndUpdateResourceA(update, FALSE)) << path;
}

HMODULE ResourceLibrary::Load() {
    const std::string path = m_folder.Path("resources.dll");
    m_module.reset();
    SaveAs(path);
    m_module.reset(LoadLibraryA(path.c_str()));
    EXPECT_TRUE(m_module) << path;
    return m_module.get();
}
