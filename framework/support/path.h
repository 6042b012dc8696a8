// A Windows path in its four components, resolved against another path or a special folder.
#pragma once

#include <string>
#include <string_view>

enum class SpecialFolder { None = 0, Program = 1, Windows = 2, System = 3, Temp = 4 };

// Each ends in a backslash.
std::string GetProgramFolder();
std::string GetWindowsFolder();
std::string GetSystemFolder();
std::string GetTempFolder();

class CmfxPath {
public:
    CmfxPath() = default;
    explicit CmfxPath(std::string_view name, SpecialFolder folder = SpecialFolder::None);
    CmfxPath(std::string_view name, std::string_view base);
    CmfxPath(CmfxPath path, const CmfxPath& base);

    // A component longer than 255 characters is cut.
    void SetPath(std::string_view path);

    // Takes from the base what this path lacks: a drive, and a directory to start from. The base's
    // own file name plays no part, so a base that is a folder must end in a backslash.
    void Resolve(const CmfxPath& base);
    void ResolveFolder(SpecialFolder folder);

    std::string GetFullPath() const { return m_drive + GetPathWithoutDrive(); }
    operator std::string() const { return GetFullPath(); }

    const std::string& GetDrive() const { return m_drive; }
    const std::string& GetBaseName() const { return m_baseName; }
    const std::string& GetExt() const { return m_ext; }
    std::string GetFileName() const { return m_baseName + m_ext; }
    std::string GetPathWithoutDrive() const { return m_dir + GetFileName(); }

    // The root keeps its backslash in any case.
    std::string GetDir(bool stripSlash = false) const;
    std::string GetDirPath(bool stripSlash = false) const { return m_drive + GetDir(stripSlash); }

private:
    std::string m_drive;     // "C:"
    std::string m_dir;       // "\APP\TITLES\"
    std::string m_baseName;  // "ABC"
    std::string m_ext;       // ".TTL"
};
