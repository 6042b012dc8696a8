// Makes a real resource-only DLL from bytes that a test has put together.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "platform/win32/handles.h"
#include "tests/support/bytes.h"
#include "tests/support/files.h"

class ResourceLibrary {
public:
    // Replaces an earlier resource of the same type and id.
    ResourceLibrary& Add(int type, int id, ByteView content);

    void SaveAs(const std::string& path) const;

    // Loads what has been added so far. The module stays loaded until the next call.
    HMODULE Load();

private:
    std::map<std::pair<int, int>, Bytes> m_resources;
    TempFolder m_folder;
    UniqueModule m_module;
};
