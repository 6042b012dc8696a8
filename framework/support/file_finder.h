// Lists the directory entries that match a wildcard pattern, filtered by their attributes.
#pragma once

#include <string>

#include "platform/win32/handles.h"
#include "platform/win32/pinned.h"

// How an entry's attributes must relate to the finder's mask.
enum class AttributeMatch { Any = 0, OnlyThese = 1, AllOfThese = 2, Exactly = 3 };

class CmfxFileFinder {
public:
    // Finds every entry, whatever its attributes.
    explicit CmfxFileFinder(std::string pattern);
    CmfxFileFinder(std::string pattern, DWORD mask, AttributeMatch mode);
    virtual ~CmfxFileFinder() = default;

    // Starts over, unless the search has already ended: that is final.
    void Reset(std::string pattern, DWORD mask, AttributeMatch mode);

    // Gives the next entry other than "." and "..", placed in the pattern's directory.
    bool FindNext(std::string& path, DWORD& attributes);

private:
    bool ReadEntry(WIN32_FIND_DATAA& entry);
    bool Accepts(const WIN32_FIND_DATAA& entry) const;

    std::string m_pattern;
    DWORD m_mask;
    AttributeMatch m_mode;
    UniqueSearch m_search;
    bool m_ended = false;
};

// Keeps an error mode of the process in force.
class CmfxErrorModeSaver : Pinned {
public:
    explicit CmfxErrorModeSaver(UINT mode) : m_previous(SetErrorMode(mode)) {}
    ~CmfxErrorModeSaver() { SetErrorMode(m_previous); }

private:
    UINT m_previous;
};

// Whether any file or folder matches. An empty drive gives false, and no error box.
bool FileExists(const std::string& pattern);
