#include "tests/support/wav.h"

#include <gmock/gmock.h>

#include "tests/support/guarded_buffer.h"

using testing::ElementsAre;

namespace {

constexpr PcmFormat kStereo16{16, 44'100, 2};

Bytes FileWithFormat(ByteView format) {
    return WaveForm(Bytes{}.Chunk("fmt ", format).Chunk("data", Bytes(12)));
}

Bytes ExtensibleFormat(int encoding) {
    return WavFormat(kStereo16, 0xFFFE).I16(22, 16).I32(3).I16(encoding).Zeros(14);
}

}  // namespace

TEST(Wav, FindsWholeFramesAmongOtherChunks) {
    const Bytes file = WaveForm(Bytes{}
                                    .Chunk("LIST", Bytes(3))
                                    .Chunk("fmt ", ExtensibleFormat(1))
                                    .Chunk("data", Bytes{1, 2, 3, 4, 5, 6, 7})
                                    .Chunk("cue ", Bytes(4)));
    const auto wav = ReadWav(file);
    ASSERT_TRUE(wav);
    EXPECT_EQ(wav->format, kStereo16);
    EXPECT_THAT(Bytes{}.Append(wav->samples), ElementsAre(1, 2, 3, 4));
}

TEST(Wav, RefusesWhatIsNotPlayablePcm) {
    const Bytes format = WavFormat(kEffectFormat);
    const struct {
        const char* fault;
        Bytes file;
    } cases[] = {
        {"another form",
         Bytes{}.Chunk("RIFF", Bytes{}.Text("AVI ").Chunk("fmt ", format).Chunk("data", Bytes(4)))},
        {"no format", WaveForm(Bytes{}.Chunk("data", Bytes(4)))},
        {"no data", WaveForm(Bytes{}.Chunk("fmt ", format))},
        {"empty data", WavFile(kEffectFormat, {})},
        {"less than a frame", WavFile(kStereo16, Bytes(3))},
        {"short format", FileWithFormat(ByteView{format}.first(14))},
        {"compressed", FileWithFormat(WavFormat(kEffectFormat, 2))},
        {"floating point", FileWithFormat(ExtensibleFormat(3))},
        {"rate 0", FileWithFormat(WavFormat({8, 0, 1}))},
        {"absurd rate", FileWithFormat(WavFormat({8, INT32_MAX, 1}))},
        {"24 bits", FileWithFormat(WavFormat({24, 8000, 1}))},
        {"no channel", FileWithFormat(WavFormat({8, 8000, 0}))},
        {"three channels", FileWithFormat(WavFormat({8, 8000, 3}))},
        {"a chunk that leads back to itself", WaveForm(Bytes{}.Text("JUNK").I32(-8))},
    };
    for (const auto& [fault, file] : cases)
        EXPECT_FALSE(ReadWav(file)) << fault;
}

TEST(Wav, RefusesAnImageThatIsCutShortAnywhere) {
    const Bytes file = WavFile(kStereo16, Bytes(8));
    for (std::size_t size = 0; size < file.size(); ++size)
        EXPECT_FALSE(ReadWav(GuardedBuffer{ByteView{file}.first(size)}.Span())) << size;
}

TEST(Wav, LaysOutWhatIsLeftOfAFileThatIsCutShort) {
    const Bytes file = WavFile(kStereo16, Bytes(100));
    const auto layout = ReadWavLayout(RiffFileOver(ByteView{file}.first(44 + 10)));
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->offset, 44U);
    EXPECT_EQ(layout->size, 8U);
    EXPECT_TRUE(layout->cutShort);
}
