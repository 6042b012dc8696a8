#include "tests/fuzz/fuzzer.h"
#include "tests/support/toolkit/palettes.h"

std::vector<Bytes> Seeds() {
    const Bytes raw = RawPalette(TestColors(3));
    const Bytes form = Bytes{}.Text("PAL ").Chunk("note", Bytes{1}).Chunk("data", raw);
    return {raw, RiffPalette(TestColors(4)), Bytes{}.Chunk("RIFF", form)};
}

void Fuzz(ByteView input) {
    for (const auto read : {ReadRawPalette, ReadRiffPalette}) {
        Colors colors;
        const bool failed = Failed(read(input, colors));
        Require(colors.size() * sizeof(ColorEntry) <= (failed ? 0 : input.size()),
                "only entries that are there take memory");
    }
}
