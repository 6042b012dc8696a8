#include "framework/parts/piece_reader.h"

namespace {

constexpr int kMaxPiece = 16384;

}  // namespace

bool PieceReader::OpenSource(TextSource source, const std::string& text) {
    CloseSource();
    if (text.empty())
        return false;
    if (source == TextSource::String) {
        unread_ = text;
        return true;
    }
    file_.reset(std::fopen(text.c_str(), "rt"));
    return file_ != nullptr;
}

void PieceReader::CloseSource() {
    file_.reset();
    unread_ = {};
}

bool PieceReader::ReadPiece(std::string& piece) {
    return file_ ? ReadFromFile(piece) : ReadFromString(piece);
}

bool PieceReader::ReadFromFile(std::string& piece) {
    char buffer[kMaxPiece];
    if (!std::fgets(buffer, kMaxPiece, file_.get()))
        return false;
    piece = buffer;
    return true;
}

bool PieceReader::ReadFromString(std::string& piece) {
    if (unread_.empty())
        return false;
    const std::string_view ahead = unread_.substr(0, kMaxPiece);
    piece = ahead.substr(0, ahead.find('\n'));
    unread_.remove_prefix(piece.size());
    if (unread_.starts_with('\n'))
        unread_.remove_prefix(1);
    return true;
}
