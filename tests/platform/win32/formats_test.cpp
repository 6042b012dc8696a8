#include <gmock/gmock.h>

#include "platform/formats/riff.h"
#include "tests/support/bytes.h"
#include "tests/support/guarded_buffer.h"

TEST(ByteReader, FailsForGoodAtTheEndOfItsBytes) {
    const GuardedBuffer buffer{Bytes{}.I16(-2).I32(0x01020304).U8(9)};
    ByteReader reader{buffer.Span()};
    EXPECT_EQ(reader.I16(), -2);
    EXPECT_EQ(reader.U32(), 0x01020304U);
    EXPECT_TRUE(reader.Ok());

    EXPECT_EQ(reader.U16(), 0);
    reader.Seek(0);
    EXPECT_EQ(reader.U8(), 0);
    EXPECT_FALSE(reader.Ok());
}

TEST(Riff, FindsAChunkBehindAPaddedOneOnlyWhenItIsWhole) {
    const Bytes file = Bytes{}.Chunk(
        "RIFF", Bytes{}.Text("WAVE").Chunk("note", Bytes{1, 2, 3}).Chunk("data", Bytes{7, 8}));
    const auto data = FindRiffChunk(file, FourCC("WAVE"), FourCC("data"));
    ASSERT_TRUE(data);
    EXPECT_EQ(Bytes{}.Append(*data), (Bytes{7, 8}));
    EXPECT_FALSE(FindRiffChunk(file, FourCC("PAL "), FourCC("data")));

    for (std::size_t size = 0; size < file.size(); ++size) {
        const GuardedBuffer cut{ByteView{file}.first(size)};
        EXPECT_FALSE(FindRiffChunk(cut.Span(), FourCC("WAVE"), FourCC("data"))) << size;
    }
}
