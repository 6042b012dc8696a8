// Puts one of the tests' keyboard libraries into a folder, and tells what has been asked of it.
#pragma once

#include <string>
#include <vector>

#include "tests/support/files.h"

class KeyboardLibrary {
public:
    enum class Variant { Complete, Refusing, Lacking };

    explicit KeyboardLibrary(const TempFolder& folder) : m_folder(folder) {}

    void Install(Variant variant) const;

    // The calls since the last look, each a name and its arguments; also "load" and "unload".
    std::vector<std::string> NewCalls();

private:
    const TempFolder& m_folder;
    std::size_t m_seen = 0;
};
