#include "framework/support/settings.h"

#include <cstdlib>
#include <optional>
#include <utility>

namespace {

UniqueKey OpenSubkey(HKEY parent, const char* name, bool create) {
    HKEY key = nullptr;
    const LONG result = create ? RegCreateKeyExA(parent, name, 0, nullptr, REG_OPTION_NON_VOLATILE,
                                                 KEY_ALL_ACCESS, nullptr, &key, nullptr)
                               : RegOpenKeyExA(parent, name, 0, KEY_ALL_ACCESS, &key);
    return UniqueKey{CmfxSettings::CheckResult(result) ? key : nullptr};
}

// The key for one read: a named subkey, opened for the purpose, or else one that is open already.
class CmfxRegKey {
public:
    CmfxRegKey(HKEY parent, HKEY fallback, const char* subkey)
        : m_opened(subkey ? OpenSubkey(parent, subkey, false) : nullptr),
          m_key(subkey ? m_opened.get() : fallback) {}

    // The size of a value of the given type; none for a value that is missing or of another.
    std::optional<DWORD> SizeOf(const char* name, DWORD wantedType) const {
        DWORD type = REG_NONE;
        DWORD size = 0;
        if (CmfxSettings::QueryValue(m_key, name, type, size) && type == wantedType)
            return size;
        return std::nullopt;
    }

    bool Read(const char* name, void* data, DWORD size) const {
        return CmfxSettings::CheckResult(
            RegQueryValueExA(m_key, name, nullptr, nullptr, static_cast<BYTE*>(data), &size));
    }

private:
    UniqueKey m_opened;
    HKEY m_key;
};

}  // namespace

CmfxSettings::CmfxSettings(HKEY root, const std::string& keyPath, const char* section)
    : m_numbersAsStrings(true) {
    OpenKey(root, keyPath, true);
    if (section)
        OpenSection(section, true);
}

void CmfxSettings::SetIniFile(std::string fileName) {
    m_iniFile = std::move(fileName);
}

bool CmfxSettings::OpenKey(HKEY root, const std::string& keyPath, bool create) {
    CloseKey();
    m_registryMode = true;
    if (keyPath.empty())
        m_rootAsKey = root;
    else
        m_ownedKey = OpenSubkey(root, keyPath.c_str(), create);
    return Key() != nullptr;
}

void CmfxSettings::CloseKey() {
    m_ownedKey.reset();
    m_rootAsKey = nullptr;
}

bool CmfxSettings::OpenSection(const std::string& name, bool create) {
    if (!m_registryMode) {
        m_section = name;
        return true;
    }
    m_sectionKey = OpenSubkey(Key(), name.c_str(), create);
    return m_sectionKey != nullptr;
}

bool CmfxSettings::CloseSection() {
    if (!m_registryMode) {
        m_section.clear();
        return true;
    }
    return !m_sectionKey || CheckResult(RegCloseKey(m_sectionKey.release()));
}

bool CmfxSettings::IsSectionOpen() const {
    return m_registryMode ? m_sectionKey != nullptr : !m_section.empty();
}

std::string CmfxSettings::GetSectionName(const char* section) const {
    return section ? section : m_section;
}

std::string CmfxSettings::GetString(const char* key, const std::string& fallback,
                                    const char* section) const {
    if (m_registryMode)
        return ReadRegString(section, key, fallback);

    const std::string name = GetSectionName(section);
    const std::string inherited =
        m_parent ? m_parent->GetString(key, fallback, name.c_str()) : fallback;
    char value[256]{};
    GetPrivateProfileStringA(name.c_str(), key, inherited.c_str(), value, sizeof value,
                             m_iniFile.c_str());
    return value;
}

long CmfxSettings::GetLong(const char* key, long fallback, const char* section) const {
    if (m_registryMode && !m_numbersAsStrings)
        return ReadRegDword(section, key, fallback);
    return std::atol(GetString(key, std::to_string(fallback), section).c_str());
}

bool CmfxSettings::GetBool(const char* key, bool fallback, const char* section) const {
    return GetLong(key, fallback, section) != 0;
}

std::string CmfxSettings::ReadRegString(const char* section, const char* name,
                                        const std::string& fallback) const {
    const CmfxRegKey key{Key(), m_sectionKey.get(), section};
    const std::optional<DWORD> size = key.SizeOf(name, REG_SZ);
    if (!size)
        return fallback;

    // The registry does not promise a terminator.
    std::string value(*size, '\0');
    return key.Read(name, value.data(), *size) ? value.substr(0, value.find('\0')) : fallback;
}

long CmfxSettings::ReadRegDword(const char* section, const char* name, long fallback) const {
    const CmfxRegKey key{Key(), m_sectionKey.get(), section};
    long value = 0;
    return key.SizeOf(name, REG_DWORD) && key.Read(name, &value, sizeof value) ? value : fallback;
}

bool CmfxSettings::QueryValue(HKEY key, const char* name, DWORD& type, DWORD& size) {
    return CheckResult(RegQueryValueExA(key, name, nullptr, &type, nullptr, &size));
}
