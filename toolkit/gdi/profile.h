// Writes numbers to INI files, which Windows itself can do only for strings.
#pragma once

#include <string>

#include "platform/win32/win32.h"

inline bool WriteIniInt(const char* section, const char* key, int value, const char* file) {
    return WritePrivateProfileStringA(section, key, std::to_string(value).c_str(), file);
}

inline bool WriteWinIniInt(const char* section, const char* key, int value) {
    return WriteProfileStringA(section, key, std::to_string(value).c_str());
}
