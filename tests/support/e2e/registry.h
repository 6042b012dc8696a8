// A key under HKEY_LOCAL_MACHINE that a test has to itself: it is deleted, with all below it,
// before and after.
#pragma once

#include <optional>
#include <string>

#include "platform/win32/pinned.h"

class RegistryKey : Pinned {
public:
    explicit RegistryKey(std::string path);
    ~RegistryKey();

    bool Exists() const;

    // Nothing when there is no such string value.
    std::optional<std::string> Read(const std::string& name) const;

    // Makes the key when it is missing.
    void Write(const std::string& name, const std::string& text) const;

private:
    std::string m_path;
};
