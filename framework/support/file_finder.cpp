#include "framework/support/file_finder.h"

#include <utility>

#include "framework/support/path.h"

// The mask has every bit, since each version of Windows sets new ones on ordinary files.
CmfxFileFinder::CmfxFileFinder(std::string pattern)
    : CmfxFileFinder(std::move(pattern), ~DWORD{0}, AttributeMatch::OnlyThese) {}

CmfxFileFinder::CmfxFileFinder(std::string pattern, DWORD mask, AttributeMatch mode)
    : pattern_(std::move(pattern)), mask_(mask), mode_(mode) {}

void CmfxFileFinder::Reset(std::string pattern, DWORD mask, AttributeMatch mode) {
    search_.reset();
    pattern_ = std::move(pattern);
    mask_ = mask;
    mode_ = mode;
}

bool CmfxFileFinder::FindNext(std::string& path, DWORD& attributes) {
    WIN32_FIND_DATAA entry{};
    do {
        ended_ = ended_ || !ReadEntry(entry);
        if (ended_)
            return false;
    } while (!Accepts(entry));

    path = CmfxPath{entry.cFileName, pattern_}.GetFullPath();
    attributes = entry.dwFileAttributes;
    return true;
}

bool CmfxFileFinder::ReadEntry(WIN32_FIND_DATAA& entry) {
    if (search_)
        return FindNextFileA(search_.get(), &entry);
    search_.reset(NullIfInvalid(FindFirstFileA(pattern_.c_str(), &entry)));
    return search_ != nullptr;
}

bool CmfxFileFinder::Accepts(const WIN32_FIND_DATAA& entry) const {
    const std::string_view name = entry.cFileName;
    if (name == "." || name == "..")
        return false;

    switch (mode_) {
    case AttributeMatch::OnlyThese:
        return (entry.dwFileAttributes & ~mask_) == 0;
    case AttributeMatch::AllOfThese:
        return (entry.dwFileAttributes & mask_) == mask_;
    case AttributeMatch::Exactly:
        return entry.dwFileAttributes == mask_;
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
