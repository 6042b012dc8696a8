#include "platform/formats/wav.h"
#include "tests/fuzz/fuzzer.h"
#include "tests/support/wav.h"

std::vector<Bytes> Seeds() {
    const Bytes extensible = WavFormat({16, 44'100, 2}, 0xFFFE).I16(22, 16).I32(3).I16(1).Zeros(14);
    return {ToneWav(440, 1),
            WaveForm(
                Bytes{}.Chunk("LIST", Bytes(3)).Chunk("fmt ", extensible).Chunk("data", Bytes(9)))};
}

void Fuzz(ByteView input) {
    const auto read = [input](std::size_t offset, std::size_t count) {
        Require(offset <= input.size() && count <= input.size() - offset, "reads stay in the file");
        return input.subspan(offset, count);
    };
    if (const auto layout = ReadWavLayout({input.size(), read})) {
        Require(layout->format.IsValid(), "the format is valid");
        Require(layout->size > 0 && layout->size % layout->format.FrameBytes() == 0,
                "there are whole frames");
        Touch(input.subspan(layout->offset, layout->size));
    }
    if (const auto image = ReadWav(input))
        Touch(image->samples);
}
