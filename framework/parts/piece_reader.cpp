#include "framework/parts/piece_reader.h"

namespace {

constexpr int kMaxPiece = 16384;

}  // namespace

bool PieceReader::OpenSource(TextSource source, const std::string& text) {
    CloseSource();
    if (text.empty())
        return false;
    if (source == TextSource::String) {
        m_unread = text;
        return true;
    }
    m_file.reset(std::fopen(text.c_str(), "rt"));
    return m_file != nullptr;
}

void PieceReader::CloseSource() {
    m_file.reset();
    m_unread = {};
}

bool PieceReader::ReadPiece(std::string& piece) {
    return m_file ? ReadFromFile(piece) : ReadFromString(piece);
}

bool PieceReader::ReadFromFile(std::string& piece) {
    char buffer[kMaxPiece];
    if (!std::fgets(buffer, kMaxPiece, m_file.get()))
        return false;
    piece = buffer;
    return true;
}

bool PieceReader::ReadFromString(std::string& piece) {
    if (m_unread.empty())
        return false;
    const std::string_view ahead = m_unread.substr(0, kMaxPiece);
    piece = ahead.substr(0, ahead.find('\n'));
    m_unread.remove_prefix(piece.size());
    if (m_unread.starts_with('\n'))
        m_unread.remove_prefix(1);
    return true;
}
