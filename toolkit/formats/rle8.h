// Walks and paints RLE8 data. Lines count from the first one encoded, which is an image's bottom
// line. The data ends at its end-of-bitmap code, or with the last code that is whole.
#pragma once

#include <optional>
#include <vector>

#include "platform/formats/byte_reader.h"

struct Rle8Code {
    enum class Kind { Run, Literal, EndOfLine, Delta };

    Kind kind = Kind::Run;
    std::int64_t column = 0;  // Where the code is met.
    std::int64_t line = 0;
    int count = 0;    // The number of pixels that it paints.
    ByteView pixels;  // Inside the data: the one value of a run, or all those of a literal.
};

class Rle8Reader {
public:
    explicit Rle8Reader(ByteView data) : m_data(data), m_reader(data) {}

    // None at the end of the data, after which the reader has served its purpose.
    std::optional<Rle8Code> Next();

    // The data behind the last code.
    ByteView Rest() const { return m_data.subspan(m_reader.Position()); }

private:
    ByteView m_data;
    ByteReader m_reader;
    std::int64_t m_column = 0;
    std::int64_t m_line = 0;
};

// The part of an image to paint: some columns of some lines.
struct Rle8Window {
    int firstColumn = 0;
    int columns = 0;
    int lines = 0;
    int firstLine = 0;
};

// The data behind that many end-of-line codes. None when a delta or the end comes before them.
std::optional<ByteView> SkipRle8Lines(ByteView data, int count);

// Paints the window's first pixel at the start of the rows, and each line one stride further on.
// Pixels equal to the key, and those that would fall outside the rows, are left out.
void PaintRle8(ByteView data, const Rle8Window& window, std::optional<std::uint8_t> key,
               std::span<std::uint8_t> rows, int stride);

// Paints all that fits into the rows. Bytes that no code reaches keep their values.
void ExpandRle8(ByteView data, std::span<std::uint8_t> rows, int stride);

// The data of the image mirrored left to right: what a code paints at column c of a line is painted
// at width - 1 - c, and what no code paints stays unpainted. Pixels beyond the width or past the
// last line are left out.
std::vector<std::uint8_t> MirrorRle8(ByteView data, int width, int lines);
