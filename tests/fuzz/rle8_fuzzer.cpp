#include <numeric>

#include "tests/fuzz/fuzzer.h"
#include "tests/support/toolkit/dibs.h"
#include "toolkit/formats/index_map.h"
#include "toolkit/formats/rle8.h"

// Seven bytes say where to paint; the data follows.
std::vector<Bytes> Seeds() {
    const Bytes where = {1, 4, 3, 8, 24, 2, 1};
    return {Bytes{where}.Append(EncodeRle8({{1, 2, 3, 4, 5}, {7, 7, 7, 2, 2}, {1, 2, 3, 9, 9}})),
            Bytes{where}.U8(2, 5, 0, 2, 1, 1, 3, 6, 0, 1)};
}

void Fuzz(ByteView input) {
    ByteReader reader{input};
    Rle8Window window{static_cast<std::int8_t>(reader.U8()), reader.U8(), reader.U8()};
    const int stride = reader.U8();
    Bytes rows = Bytes{}.Zeros(reader.U8());
    const std::uint8_t key = reader.U8();
    const int skipped = reader.U8();
    const ByteView data = reader.Take(reader.Remaining());

    ExpandRle8(data, rows, stride);
    if (const std::optional<ByteView> rest = SkipRle8Lines(data, skipped))
        PaintRle8(*rest, window, key, rows, stride);
    window.firstLine = skipped;
    PaintRle8(data, window, key, rows, stride);

    IndexMap reversed{};
    std::iota(reversed.rbegin(), reversed.rend(), 0);
    Bytes mapped = Bytes{}.Append(data);
    MapRle8(mapped, reversed);
    MapRle8(mapped, reversed);
    Require(std::ranges::equal(mapped, data), "mapping changes nothing but indices");

    if (stride < 1)
        return;
    const int lines = static_cast<int>(rows.size()) / stride;
    const std::vector<std::uint8_t> twice =
        MirrorRle8(MirrorRle8(data, stride, lines), stride, lines);
    Bytes painted(std::size_t(lines) * stride, 0xA5);
    Bytes paintedTwice = painted;
    ExpandRle8(data, painted, stride);
    ExpandRle8(twice, paintedTwice, stride);
    Require(painted == paintedTwice, "data mirrored twice paints what the data paints");
}
