// Files for tests: a folder that removes itself, and the way to the source and build trees.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/win32/pinned.h"
#include "tests/support/bytes.h"

// Full Windows paths of files in the source tree and in the build tree.
std::string SourcePath(std::string_view relative);
std::string BuildPath(std::string_view relative);

// Empty when the file cannot be read.
Bytes ReadBytes(const std::string& path);
std::string ReadText(const std::string& path);

class TempFolder : Pinned {
public:
    TempFolder();
    ~TempFolder();

    // The full path of a file in the folder. Without a name, the folder's with a final backslash.
    std::string Path(std::string_view name = {}) const;

    // These make the subfolders that the name asks for, and return the full path.
    std::string Write(std::string_view name, ByteView content) const;
    std::string Write(std::string_view name, std::string_view text) const;
    std::string Copy(const std::string& fileOrFolder, std::string_view name) const;

private:
    std::string Prepare(std::string_view name) const;

    std::filesystem::path m_root;
};
