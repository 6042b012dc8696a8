#include <gmock/gmock.h>

#include "tests/support/toolkit/compressed.h"
#include "tests/support/toolkit/toolkit_fixture.h"
#include "toolkit/gdi/lzss_unpacker.h"

namespace {

const Bytes kText = Bytes{}.Text("one fish, two fish, red fish, blue fish");

class Unpacker : public ToolkitFixture {
protected:
    CMoxLzssUnpacker unpacker;
    LockedBlock out;
};

}  // namespace

TEST_F(Unpacker, ExpandsResourcesOfBothVersions) {
    const Bytes blank = Bytes{}.Zeros(100'000);  // As tightly packed as anything can be.
    resources.Add(kResCompressedDib, 1, CompressedResource(kText, 0x0100));
    resources.Add(kResCompressedDib, 2, CompressedResource(blank, 0x0101));
    LoadResources();

    ASSERT_EQ(unpacker.LoadResource(kResCompressedDib, 1, out), StatusOk);
    EXPECT_EQ(Bytes{}.Append(BytesOf(out)), kText);
    ASSERT_EQ(unpacker.LoadResource(kResCompressedDib, 2, out), StatusOk);
    EXPECT_EQ(Bytes{}.Append(BytesOf(out)), blank);
    EXPECT_EQ(unpacker.LoadResource(kResCompressedDib, 3, out), StatusNoResource);
    EXPECT_FALSE(out);
}

TEST_F(Unpacker, TrustsTheUnpackedSizeOverAStreamThatEndsBeforeIt) {
    const Bytes a = LzssWriter{}.Literal('A').End();
    ASSERT_EQ(unpacker.Unpack(BlockOfStream(a, 1000, 0x0101), out), StatusOk);
    EXPECT_EQ(Bytes{}.Append(BytesOf(out)), Bytes{'A'}.Zeros(999));
    ASSERT_EQ(unpacker.Unpack(BlockOfStream(EncodeLzss(kText), kText.size() + 2), out), StatusOk);
    EXPECT_EQ(Bytes{}.Append(BytesOf(out)), Bytes{kText}.Zeros(2));
}

TEST_F(Unpacker, RefusesDamagedBlocks) {
    const Bytes stream = EncodeLzss(kText);
    const auto withPackedSize = [&](std::size_t size) {
        return Bytes{}.I16(0x0100).Text("dilS").I32(size, kText.size()).Append(stream);
    };
    const struct {
        const char* name;
        Bytes block;
        Status expected;
    } cases[] = {
        {"no magic", kText, StatusNoMemory},
        {"unknown version", CompressedResource(kText, 0x0102), StatusUnsupported},
        {"packed size too small", withPackedSize(stream.size() - 1), StatusUnsupported},
        {"packed size too large", withPackedSize(stream.size() + 1), StatusUnsupported},
        {"unpacked size too small", BlockOfStream(stream, kText.size() - 1), StatusUnsupported},
        {"no stream", BlockOfStream({}, kText.size()), StatusUnsupported},
        // More than a 32-bit program can hold: refused at once, with no memory spent on it.
        {"unpacked size of 2 GB", BlockOfStream(stream, 0x8000'0000), StatusNoMemory},
        {"unpacked size of 4 GB", BlockOfStream(stream, 0xFFFF'FFF0), StatusNoMemory},
    };
    for (const auto& [name, block, expected] : cases) {
        out = GlobalAllocLocked(1);
        EXPECT_EQ(unpacker.Unpack(block, out), expected) << name;
        EXPECT_FALSE(out) << name;
    }

    Bytes small = Bytes{}.Zeros(kText.size() - 1);
    EXPECT_EQ(unpacker.Decode(CompressedResource(kText), small), StatusUnsupported);
}
