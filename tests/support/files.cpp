#include "tests/support/files.h"

#include <fstream>
#include <iterator>

#include "platform/win32/win32.h"

namespace fs = std::filesystem;

namespace {

// Wine shows the whole of the machine's file system as drive Z.
std::string OnDriveZ(const char* root, std::string_view relative) {
    return (fs::path{std::string{"Z:"} + root} / relative).make_preferred().string();
}

// In one piece, since the screen's file has megabytes and is read at every look.
template <typename Content>
Content ReadWhole(const std::string& path) {
    std::error_code failure;
    const std::uintmax_t size = fs::file_size(path, failure);
    Content content;
    content.resize(failure ? 0 : size);
    std::ifstream file{path, std::ios::binary};
    file.read(reinterpret_cast<char*>(content.data()), std::ssize(content));
    content.resize(file.gcount());
    return content;
}

}  // namespace

std::string SourcePath(std::string_view relative) {
    return OnDriveZ(SOURCE_DIR, relative);
}

std::string BuildPath(std::string_view relative) {
    return OnDriveZ(BUILD_DIR, relative);
}

Bytes ReadBytes(const std::string& path) {
    return ReadWhole<Bytes>(path);
}

std::string ReadText(const std::string& path) {
    return ReadWhole<std::string>(path);
}

TempFolder::TempFolder() {
    static int serial = 0;
    m_root = fs::temp_directory_path() /
             ("t" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++serial));
    fs::remove_all(m_root);
    fs::create_directories(m_root);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(m_root, ignored);
}

std::string TempFolder::Path(std::string_view name) const {
    return (m_root / name).make_preferred().string();
}

std::string TempFolder::Write(std::string_view name, ByteView content) const {
    return Write(name, std::string(content.begin(), content.end()));
}

std::string TempFolder::Write(std::string_view name, std::string_view text) const {
    std::string path = Prepare(name);
    std::ofstream{path, std::ios::binary} << text;
    return path;
}

std::string TempFolder::Copy(const std::string& fileOrFolder, std::string_view name) const {
    std::string path = Prepare(name);
    fs::copy(fileOrFolder, path, fs::copy_options::recursive);
    return path;
}

std::string TempFolder::Prepare(std::string_view name) const {
    std::string path = Path(name);
    fs::create_directories(fs::path{path}.parent_path());
    return path;
}
