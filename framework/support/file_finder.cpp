#include "framework/support/file_finder.h"

#include <utility>

#include "framework/support/path.h"

// The mask has every bit, since each version of Windows sets new ones on ordinary files.
CmfxFileFinder::CmfxFileFinder(std::string pattern)
    : CmfxFileFinder(std::move(pattern), ~DWORD{0}, AttributeMatch::OnlyThese) {}

CmfxFileFinder::CmfxFileFinder(std::string pattern, DWORD mask, AttributeMatch mode)
    : m_pattern(std::move(pattern)), m_mask(mask), m_mode(mode) {}

void CmfxFileFinder::Reset(std::string pattern, DWORD mask, AttributeMatch mode) {
    m_search.reset();
    m_pattern = std::move(pattern);
    m_mask = mask;
    m_mode = mode;
}

bool CmfxFileFinder::FindNext(std::string& path, DWORD& attributes) {
    WIN32_FIND_DATAA entry{};
    do {
        m_ended = m_ended || !ReadEntry(entry);
        if (m_ended)
            return false;
    } while (!Accepts(entry));

    path = CmfxPath{entry.cFileName, m_pattern}.GetFullPath();
    attributes = entry.dwFileAttributes;
    return true;
}

bool CmfxFileFinder::ReadEntry(WIN32_FIND_DATAA& entry) {
    if (m_search)
        return FindNextFileA(m_search.get(), &entry);
    m_search.reset(NullIfInvalid(FindFirstFileA(m_pattern.c_str(), &entry)));
    return m_search != nullptr;
}

bool CmfxFileFinder::Accepts(const WIN32_FIND_DATAA& entry) const {
    const std::string_view name = entry.cFileName;
    if (name == "." || name == "..")
        return false;

    switch (m_mode) {
    case AttributeMatch::OnlyThese:
        return (entry.dwFileAttributes & ~m_mask) == 0;
    case AttributeMatch::AllOfThese:
        return (entry.dwFileAttributes & m_mask) == m_mask;
    case AttributeMatch::Exactly:
        return entry.dwFileAttributes == m_mask;
    default:
        return true;
    }
}

bool FileExists(const std::string& pattern) {
    const CmfxErrorModeSaver errorMode{SEM_FAILCRITICALERRORS};
    std::string path;
    DWORD attributes = 0;
    return CmfxFileFinder{pattern}.FindNext(path, attributes);
}
