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

// The pixels that codes paint on one line, from one column on.
struct Rle8Span {
    std::int64_t line = 0;
    std::int64_t column = 0;
    std::vector<std::uint8_t> pixels;
};

// Writes codes that paint spans, each on a later line, or further right on the same one.
class Rle8Writer {
public:
    void Paint(const Rle8Span& span) {
        MoveTo(span.line, span.column);
        for (std::size_t at = 0; at < span.pixels.size();)
            at += Put(std::span{span.pixels}.subspan(at));
    }

    std::vector<std::uint8_t> End() {
        m_data.insert(m_data.end(), {0, kEndOfBitmap});
        return std::move(m_data);
    }

private:
    static constexpr std::size_t kLongest = 255;
    static constexpr std::size_t kShortestLiteral = 3;

    void MoveTo(std::int64_t line, std::int64_t column) {
        for (; m_line < line; ++m_line, m_column = 0)
            m_data.insert(m_data.end(), {0, kEndOfLine});
        for (; m_column < column;) {
            const auto step =
                static_cast<std::uint8_t>(std::min<std::int64_t>(column - m_column, kLongest));
            m_data.insert(m_data.end(), {0, kDelta, step, 0});
            m_column += step;
        }
    }

    static std::size_t RunLength(std::span<const std::uint8_t> pixels) {
        const std::size_t most = std::min(pixels.size(), kLongest);
        std::size_t length = 1;
        while (length < most && pixels[length] == pixels[0])
            ++length;
        return length;
    }

    // The pixels before the next run of two or more.
    static std::size_t LiteralLength(std::span<const std::uint8_t> pixels) {
        const std::size_t most = std::min(pixels.size(), kLongest);
        std::size_t length = 0;
        while (length < most && RunLength(pixels.subspan(length)) == 1)
            ++length;
        return length;
    }

    // Writes a run, or a literal up to where the next run begins. Returns the pixels written.
    std::size_t Put(std::span<const std::uint8_t> pixels) {
        const std::size_t literal = LiteralLength(pixels);
        if (literal < kShortestLiteral) {
            const std::size_t run = RunLength(pixels);
            m_data.insert(m_data.end(), {static_cast<std::uint8_t>(run), pixels[0]});
            m_column += run;
            return run;
        }
        m_data.insert(m_data.end(), {0, static_cast<std::uint8_t>(literal)});
        m_data.insert(m_data.end(), pixels.begin(), pixels.begin() + literal);
        if (literal % 2 != 0)
            m_data.push_back(0);
        m_column += literal;
        return literal;
    }

    std::vector<std::uint8_t> m_data;
    std::int64_t m_line = 0;
    std::int64_t m_column = 0;
};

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

std::vector<std::uint8_t> MirrorRle8(ByteView data, int width, int lines) {
    // Codes meet the lines in order, and each line from left to right.
    std::vector<Rle8Span> spans;
    Rle8Reader reader{data};
    while (const std::optional<Rle8Code> code = reader.Next()) {
        if (code->line >= lines)
            break;
        const bool paints =
            code->kind == Rle8Code::Kind::Run || code->kind == Rle8Code::Kind::Literal;
        const std::int64_t count = std::min<std::int64_t>(code->count, width - code->column);
        if (!paints || count <= 0)
            continue;
        Rle8Span span{code->line, width - code->column - count, {}};
        if (code->kind == Rle8Code::Kind::Run)
            span.pixels.assign(count, code->pixels.front());
        else
            span.pixels.assign(code->pixels.rend() - count, code->pixels.rend());
        spans.push_back(std::move(span));
    }

    Rle8Writer writer;
    for (auto line = spans.begin(); line != spans.end();) {
        const auto next = std::ranges::find_if(
            line, spans.end(), [&](const Rle8Span& span) { return span.line != line->line; });
        for (auto span = next; span != line;)
            writer.Paint(*--span);
        line = next;
    }
    return writer.End();
}
