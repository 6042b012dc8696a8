#include "framework/support/path.h"

#include <utility>

#include "platform/win32/win32.h"

namespace {

// Cuts the next component off the front of a path.
std::string TakeComponent(std::string_view& path, std::size_t length) {
    constexpr std::size_t kMaxComponent = 255;
    const std::string_view component = path.substr(0, length);
    path.remove_prefix(component.size());
    return std::string{component.substr(0, kMaxComponent)};
}

std::string AsFolder(std::string path) {
    if (!path.ends_with('\\'))
        path += '\\';
    return path;
}

}  // namespace

std::string GetProgramFolder() {
    char path[MAX_PATH]{};
    GetModuleFileNameA(nullptr, path, MAX_PATH - 1);
    return CmfxPath{path}.GetDirPath();
}

std::string GetWindowsFolder() {
    char path[MAX_PATH]{};
    GetWindowsDirectoryA(path, MAX_PATH);
    return AsFolder(path);
}

std::string GetSystemFolder() {
    char path[MAX_PATH]{};
    GetSystemDirectoryA(path, MAX_PATH);
    return AsFolder(path);
}

std::string GetTempFolder() {
    char path[MAX_PATH]{};
    GetTempPathA(MAX_PATH, path);
    return AsFolder(path);
}

CmfxPath::CmfxPath(std::string_view name, SpecialFolder folder) {
    SetPath(name);
    ResolveFolder(folder);
}

CmfxPath::CmfxPath(std::string_view name, std::string_view base)
    : CmfxPath(CmfxPath{name}, CmfxPath{base}) {}

CmfxPath::CmfxPath(CmfxPath path, const CmfxPath& base) : CmfxPath(std::move(path)) {
    Resolve(base);
}

void CmfxPath::SetPath(std::string_view path) {
    const std::string copy{path};  // The argument may be one of this path's own components.
    std::string_view rest = copy;
    m_drive = TakeComponent(rest, rest.size() >= 2 && rest[1] == ':' ? 2 : 0);
    const std::size_t separator = rest.find_last_of("\\/");
    m_dir = TakeComponent(rest, separator == std::string_view::npos ? 0 : separator + 1);
    m_baseName = TakeComponent(rest, rest.rfind('.'));
    m_ext = TakeComponent(rest, rest.size());
}

void CmfxPath::Resolve(const CmfxPath& base) {
    if (m_drive.empty())
        SetPath(base.m_drive + (m_dir.starts_with('\\') ? "" : base.m_dir) + GetPathWithoutDrive());
}

void CmfxPath::ResolveFolder(SpecialFolder folder) {
    switch (folder) {
    case SpecialFolder::Program:
        return Resolve(CmfxPath{GetProgramFolder()});
    case SpecialFolder::Windows:
        return Resolve(CmfxPath{GetWindowsFolder()});
    case SpecialFolder::System:
        return Resolve(CmfxPath{GetSystemFolder()});
    case SpecialFolder::Temp:
        return Resolve(CmfxPath{GetTempFolder()});
    case SpecialFolder::None:
        return;
    }
}

std::string CmfxPath::GetDir(bool stripSlash) const {
    if (stripSlash && m_dir.size() > 1 && m_dir.ends_with('\\'))
        return m_dir.substr(0, m_dir.size() - 1);
    return m_dir;
}
