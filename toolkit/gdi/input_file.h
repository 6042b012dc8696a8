// A file that is read from its start, and that nobody may write meanwhile.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/win32/handles.h"

class InputFile {
public:
    explicit InputFile(const std::string& path)
        : m_file(NullIfInvalid(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr))) {}

    explicit operator bool() const { return m_file != nullptr; }

    // Modulo 4 GB, so never more than the file holds.
    std::uint32_t Length() const {
        const DWORD length = GetFileSize(m_file.get(), nullptr);
        return length == INVALID_FILE_SIZE ? 0 : length;
    }

    // False unless the whole buffer was filled.
    [[nodiscard]] bool Read(std::span<std::uint8_t> buffer) {
        DWORD count = 0;
        return ReadFile(m_file.get(), buffer.data(), buffer.size(), &count, nullptr) &&
               count == buffer.size();
    }

private:
    UniqueHandle m_file;
};
