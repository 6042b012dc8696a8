#include <algorithm>
#include <optional>

#include "tests/fuzz/fuzzer.h"
#include "tests/support/toolkit/compressed.h"
#include "toolkit/formats/lzss.h"

namespace {

// Some windows long. Larger headers say nothing new about the decoder, and would only slow it.
constexpr std::uint32_t kLargestUnpackedSize = 4 * 4096;

// Into a destination of that size with bytes that are not 0, and a window of its own each time, so
// that nothing of an earlier decoding can show.
std::optional<Bytes> Decoded(ByteView stream, std::size_t size) {
    LzssWindow window{};
    Bytes unpacked(size, 0xA5);
    if (!LzssDecode(stream, unpacked, window))
        return std::nullopt;
    return unpacked;
}

}  // namespace

std::vector<Bytes> Seeds() {
    const Bytes text = Bytes{}.Text("one fish, two fish, red fish, blue fish").Zeros(40);
    return {CompressedResource(text), CompressedResource(text, 0x0101),
            BlockOfStream(LzssWriter{}.Literal('A').Match(1, 9).End(), 30)};
}

void Fuzz(ByteView input) {
    const CompressedBlock block = ReadCompressedBlock(input);
    if (block.stream.empty() || block.unpackedSize > kLargestUnpackedSize)
        return;
    const std::optional<Bytes> unpacked = Decoded(block.stream, block.unpackedSize);
    if (!unpacked)
        return;
    const std::optional<Bytes> roomier = Decoded(block.stream, unpacked->size() + 1);
    Require(roomier && std::ranges::equal(ByteView{*roomier}.first(unpacked->size()), *unpacked) &&
                roomier->back() == 0,
            "more room than a stream fills holds zeros behind what it wrote");
}
