// Reads a text paragraph by paragraph, from a string or a file. A very long paragraph comes in
// several pieces, which bounds the cost of wrapping it.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "framework/parts/text_info.h"
#include "platform/win32/handles.h"

class PieceReader {
public:
    // `text` is the text itself, which must outlive the reading, or the name of its file. False
    // for an empty string, and for a file that cannot be opened.
    bool OpenSource(TextSource source, const std::string& text);
    void CloseSource();

    // False at the end. A file's pieces keep their line feeds, and a string's do not.
    bool ReadPiece(std::string& piece);

private:
    bool ReadFromFile(std::string& piece);
    bool ReadFromString(std::string& piece);

    Unique<std::FILE*, std::fclose> m_file;
    std::string_view m_unread;
};
