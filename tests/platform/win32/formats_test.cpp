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

TEST(Riff, FindsAChunkBehindAPaddedOneAndTellsWhenItIsCutShort) {
    const Bytes file = Bytes{}.Chunk(
        "RIFF", Bytes{}.Text("WAVE").Chunk("note", Bytes{1, 2, 3}).Chunk("data", Bytes{7, 8}));
    const std::size_t dataOffset = file.size() - 2;
    EXPECT_FALSE(FindRiffChunk(RiffFileOver(file), FourCC("PAL "), FourCC("data")));

    for (std::size_t size = 0; size <= file.size(); ++size) {
        SCOPED_TRACE(size);
        const GuardedBuffer cut{ByteView{file}.first(size)};
        const auto data = FindRiffChunk(RiffFileOver(cut.Span()), FourCC("WAVE"), FourCC("data"));
        ASSERT_EQ(data.has_value(), size >= dataOffset);
        if (data) {
            EXPECT_THAT(*data,
                        testing::FieldsAre(dataOffset, size - dataOffset, size < file.size()));
        }
    }
}
