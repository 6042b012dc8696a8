#include "tests/support/e2e/registry.h"

#include <array>
#include <utility>

#include <gtest/gtest.h>

#include "platform/win32/handles.h"

RegistryKey::RegistryKey(std::string path) : m_path(std::move(path)) {
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, m_path.c_str());
}

RegistryKey::~RegistryKey() {
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, m_path.c_str());
}

bool RegistryKey::Exists() const {
    HKEY opened = nullptr;
    RegOpenKeyExA(HKEY_LOCAL_MACHINE, m_path.c_str(), 0, KEY_READ, &opened);
    return UniqueKey{opened} != nullptr;
}

std::optional<std::string> RegistryKey::Read(const std::string& name) const {
    std::array<char, 1024> text{};
    DWORD size = text.size();
    if (RegGetValueA(HKEY_LOCAL_MACHINE, m_path.c_str(), name.c_str(), RRF_RT_REG_SZ, nullptr,
                     text.data(), &size) != ERROR_SUCCESS)
        return std::nullopt;
    return text.data();
}

void RegistryKey::Write(const std::string& name, const std::string& text) const {
    EXPECT_EQ(RegSetKeyValueA(HKEY_LOCAL_MACHINE, m_path.c_str(), name.c_str(), REG_SZ,
                              text.c_str(), static_cast<DWORD>(text.size() + 1)),
              ERROR_SUCCESS);
}
