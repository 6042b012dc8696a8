#include "toolkit/formats/rle8.h"

#include <algorithm>
#include <limits>

namespace {

// The second byte of a pair that begins with 0. Any other value counts the pixels of a literal.
constexpr int kEndOfLine = 0;
constexpr int kEndOfBitmap = 1;
constexpr int kDelta = 2;

// Paints the part of a code that falls on the row, whose first byte stands for firstColumn.
void PaintCode(const Rle8Code& code, int firstColumn, std::optional<std::uint8_t> key,
               std::span<std::uint8_t> row) {
    const std::int64_t start = code.column - firstColumn;
    const std::int64_t from = std::max<std::int64_t>(start, 0);
    const std::int64_t to = std::min<std::int64_t>(start + code.count, std::ssize(row));
    if (from >= to)
        return;

    const std::span target = row.subspan(from, to - from);
    if (code.kind == Rle8Code::Kind::Run) {
        if (code.pixels.front() != key)
            std::ranges::fill(target, code.pixels.front());
        return;
    }
    const ByteView source = code.pixels.subspan(from - start);
    for (std::size_t i = 0; i < target.size(); ++i)
        target[i] = source[i] == key ? target[i] : source[i];
}

}  // namespace

std::optional<Rle8Code> Rle8Reader::Next() {
    const int count = m_reader.U8();
    const ByteView value = m_reader.Take(1);
    if (!m_reader.Ok() || (count == 0 && value.front() == kEndOfBitmap))
        return std::nullopt;

    Rle8Code code{Rle8Code::Kind::Run, m_column, m_line, count, {}};
    if (count > 0) {
        code.pixels = value;
    } else if (value.front() == kEndOfLine) {
        code.kind = Rle8Code::Kind::EndOfLine;
        m_column = 0;
        ++m_line;
    } else if (value.front() == kDelta) {
        code.kind = Rle8Code::Kind::Delta;
        m_column += m_reader.U8();
        m_line += m_reader.U8();
    } else {
        code.kind = Rle8Code::Kind::Literal;
        code.count = value.front();
        code.pixels = m_reader.Take(code.count);
        m_reader.Skip(std::min<std::size_t>(code.count % 2, m_reader.Remaining()));
    }
    m_column += code.count;
    return m_reader.Ok() ? std::optional{code} : std::nullopt;
}

std::optional<ByteView> SkipRle8Lines(ByteView data, int count) {
    Rle8Reader reader{data};
    while (count > 0) {
        const std::optional<Rle8Code> code = reader.Next();
        if (!code || code->kind == Rle8Code::Kind::Delta)
            return std::nullopt;
        if (code->kind == Rle8Code::Kind::EndOfLine)
            --count;
    }
    return reader.Rest();
}

void PaintRle8(ByteView data, const Rle8Window& window, std::optional<std::uint8_t> key,
               std::span<std::uint8_t> rows, int stride) {
    if (stride < 1 || window.columns < 1)
        return;

    Rle8Reader reader{data};
    while (const std::optional<Rle8Code> code = reader.Next()) {
        const std::int64_t row = code->line - window.firstLine;
        if (row < 0)
            continue;
        if (row >= window.lines || row * stride >= std::ssize(rows))
            return;
        const std::span rest = rows.subspan(row * stride);
        PaintCode(*code, window.firstColumn, key,
                  rest.first(std::min<std::size_t>(window.columns, rest.size())));
    }
}

void ExpandRle8(ByteView data, std::span<std::uint8_t> rows, int stride) {
    const Rle8Window everything{.columns = stride, .lines = std::numeric_limits<int>::max()};
    PaintRle8(data, everything, std::nullopt, rows, stride);
}
