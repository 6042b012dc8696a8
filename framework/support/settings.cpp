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
        : opened_(subkey ? OpenSubkey(parent, subkey, false) : nullptr),
          key_(subkey ? opened_.get() : fallback) {}

    // The size of a value of the given type; none for a value that is missing or of another.
    std::optional<DWORD> SizeOf(const char* name, DWORD wantedType) const {
        DWORD type = REG_NONE;
        DWORD size = 0;
        if (CmfxSettings::QueryValue(key_, name, type, size) && type == wantedType)
            return size;
        return std::nullopt;
    }

    bool Read(const char* name, void* data, DWORD size) const {
        return CmfxSettings::CheckResult(
            RegQueryValueExA(key_, name, nullptr, nullptr, static_cast<BYTE*>(data), &size));
    }

private:
    UniqueKey opened_;
    HKEY key_;
};

}  // namespace

CmfxSettings::CmfxSettings(HKEY root, const std::string& keyPath, const char* section)
    : numbersAsStrings_(true) {
    OpenKey(root, keyPath, true);
    if (section)
        OpenSection(section, true);
}

void CmfxSettings::SetIniFile(std::string fileName) {
    iniFile_ = std::move(fileName);
}

bool CmfxSettings::OpenKey(HKEY root, const std::string& keyPath, bool create) {
    CloseKey();
    registryMode_ = true;
    if (keyPath.empty())
        rootAsKey_ = root;
    else
        ownedKey_ = OpenSubkey(root, keyPath.c_str(), create);
    return Key() != nullptr;
}

void CmfxSettings::CloseKey() {
    ownedKey_.reset();
    rootAsKey_ = nullptr;
}

bool CmfxSettings::OpenSection(const std::string& name, bool create) {
    if (!registryMode_) {
        section_ = name;
        return true;
    }
    sectionKey_ = OpenSubkey(Key(), name.c_str(), create);
    return sectionKey_ != nullptr;
}

bool CmfxSettings::CloseSection() {
    if (!registryMode_) {
        section_.clear();
        return true;
    }
    return !sectionKey_ || CheckResult(RegCloseKey(sectionKey_.release()));
}

bool CmfxSettings::IsSectionOpen() const {
    return registryMode_ ? sectionKey_ != nullptr : !section_.empty();
}

std::string CmfxSettings::GetSectionName(const char* section) const {
    return section ? section : section_;
}

std::string CmfxSettings::GetString(const char* key, const std::string& fallback,
                                    const char* section) const {
    if (registryMode_)
        return ReadRegString(section, key, fallback);

    const std::string name = GetSectionName(section);
    const std::string inherited =
        parent_ ? parent_->GetString(key, fallback, name.c_str()) : fallback;
    char value[256]{};
    GetPrivateProfileStringA(name.c_str(), key, inherited.c_str(), value, sizeof value,
                             iniFile_.c_str());
    return value;
}

long CmfxSettings::GetLong(const char* key, long fallback, const char* section) const {
    if (registryMode_ && !numbersAsStrings_)
        return ReadRegDword(section, key, fallback);
    return std::atol(GetString(key, std::to_string(fallback), section).c_str());
}

bool CmfxSettings::GetBool(const char* key, bool fallback, const char* section) const {
    return GetLong(key, fallback, section) != 0;
}

std::string CmfxSettings::ReadRegString(const char* section, const char* name,
                                        const std::string& fallback) const {
    const CmfxRegKey key{Key(), sectionKey_.get(), section};
    const std::optional<DWORD> size = key.SizeOf(name, REG_SZ);
    if (!size)
        return fallback;

    // The registry does not promise a terminator.
    std::string value(*size, '\0');
    return key.Read(name, value.data(), *size) ? value.substr(0, value.find('\0')) : fallback;
}

long CmfxSettings::ReadRegDword(const char* section, const char* name, long fallback) const {
    const CmfxRegKey key{Key(), sectionKey_.get(), section};
    long value = 0;
    return key.SizeOf(name, REG_DWORD) && key.Read(name, &value, sizeof value) ? value : fallback;
}

bool CmfxSettings::QueryValue(HKEY key, const char* name, DWORD& type, DWORD& size) {
    return CheckResult(RegQueryValueExA(key, name, nullptr, &type, nullptr, &size));
}
