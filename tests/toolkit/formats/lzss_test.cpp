#include "toolkit/formats/lzss.h"

#include <random>

#include <gmock/gmock.h>

#include "tests/support/guarded_buffer.h"
#include "tests/support/toolkit/compressed.h"

namespace {

std::optional<std::string> Decoded(ByteView stream, std::size_t size) {
    LzssWindow window{};
    const GuardedBuffer out{size};
    std::ranges::fill(out.Span(), '?');  // So that bytes left as they were show.
    if (!LzssDecode(GuardedBuffer{stream}.Span(), out.Span(), window))
        return std::nullopt;
    return std::string(out.Span().begin(), out.Span().end());
}

}  // namespace

TEST(Lzss, DecodesLiteralsAndMatches) {
    EXPECT_EQ(Decoded(Bytes{0xA0, 0x80, 0x00}, 1), "A");
    EXPECT_EQ(Decoded(LzssWriter{}.Literal('A').Literal('B').Match(1, 2).End(), 4), "ABAB");
    EXPECT_EQ(Decoded(LzssWriter{}.Literal('A').Match(1, 17).End(), 18), std::string(18, 'A'));
}

TEST(Lzss, AMatchWrapsAroundTheWindow) {
    const std::string text = std::string(4094, '.') + "xyz";
    LzssWriter writer;
    for (const char letter : text)
        writer.Literal(letter);
    EXPECT_EQ(Decoded(writer.Match(4095, 3).End(), text.size() + 3), text + "xyz");
}

TEST(Lzss, RestoresDataManyWindowsLong) {
    std::mt19937 random{1};
    std::string text(20'000, ' ');
    std::ranges::generate(text, [&] { return 'a' + random() % 3; });
    EXPECT_EQ(Decoded(EncodeLzss(Bytes{}.Text(text)), text.size()), text);
}

TEST(Lzss, LeavesZerosWhereAShortStreamEndsAndRefusesOneThatOverflowsOrBreaksOff) {
    const Bytes stream = LzssWriter{}.Literal('A').Match(1, 5).Literal('B').End();
    const std::string text = "AAAAAAB";
    for (std::size_t size = 0; size < 10; ++size) {
        const std::optional<std::string> decoded = Decoded(stream, size);
        if (size < text.size())
            EXPECT_FALSE(decoded) << size;
        else
            EXPECT_EQ(decoded, text + std::string(size - text.size(), '\0')) << size;
    }
    for (std::size_t length = 0; length < stream.size(); ++length)
        EXPECT_FALSE(Decoded(ByteView{stream}.first(length), 7)) << length;
}
