#include "tests/fuzz/fuzzer.h"
#include "tests/support/toolkit/compressed.h"
#include "toolkit/formats/lzss.h"

std::vector<Bytes> Seeds() {
    const Bytes text = Bytes{}.Text("one fish, two fish, red fish, blue fish").Zeros(40);
    return {CompressedResource(text), CompressedResource(text, 0x0101)};
}

void Fuzz(ByteView input) {
    const CompressedBlock block = ReadCompressedBlock(input);
    if (!CanReachUnpackedSize(block))
        return;
    LzssWindow window{};
    Bytes unpacked = Bytes{}.Zeros(block.unpackedSize);
    if (LzssDecode(block.stream, unpacked, window)) {
        unpacked.push_back(0);
        Require(!LzssDecode(block.stream, unpacked, window), "a stream has one unpacked size");
    }
}
