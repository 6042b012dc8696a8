// Reads named values from an INI file or from a registry key, whose subkeys are the sections.
#pragma once

#include <string>

#include "platform/win32/handles.h"

class CmfxSettings {
public:
    // A store on an INI file, once SetIniFile has named one.
    CmfxSettings() = default;

    // A store on a registry key that holds its numbers as text. It makes the key and the section
    // where they are missing.
    CmfxSettings(HKEY root, const std::string& keyPath, const char* section = nullptr);

    void SetIniFile(std::string fileName);

    // The parent answers for whatever this store's INI file lacks.
    void SetParent(const CmfxSettings* parent) { m_parent = parent; }

    // Turns the store to the registry. An empty path means the root itself.
    bool OpenKey(HKEY root, const std::string& keyPath, bool create);
    void CloseKey();

    bool OpenSection(const std::string& name, bool create = false);
    bool CloseSection();
    bool IsSectionOpen() const;

    // Here and below, a null section means the open one.
    std::string GetSectionName(const char* section = nullptr) const;

    // A value of an INI file is cut to 255 characters.
    std::string GetString(const char* key, const std::string& fallback = {},
                          const char* section = nullptr) const;

    // Text that does not begin with a number is 0.
    long GetLong(const char* key, long fallback, const char* section = nullptr) const;
    bool GetBool(const char* key, bool fallback, const char* section = nullptr) const;

    // A value of another type counts as missing.
    std::string ReadRegString(const char* section, const char* name,
                              const std::string& fallback) const;
    long ReadRegDword(const char* section, const char* name, long fallback) const;

    static bool QueryValue(HKEY key, const char* name, DWORD& type, DWORD& size);
    static bool CheckResult(LONG code) { return code == ERROR_SUCCESS; }

private:
    HKEY Key() const { return m_ownedKey ? m_ownedKey.get() : m_rootAsKey; }

    bool m_registryMode = false;
    bool m_numbersAsStrings = false;

    std::string m_iniFile;
    std::string m_section;
    const CmfxSettings* m_parent = nullptr;

    HKEY m_rootAsKey = nullptr;
    UniqueKey m_ownedKey;
    UniqueKey m_sectionKey;
};
