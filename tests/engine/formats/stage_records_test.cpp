#include <gmock/gmock.h>

#include "tests/support/engine/records.h"

namespace {

using testing::ElementsAre;

constexpr int kUnread = 0x7777;

TEST(ObjectTemplate, IsReadFieldByField) {
    const Bytes bytes = Bytes{}.I32(139).I16(7, -1, 2, 0, 0, -20, 30, 1, 5, kUnread, 1, 2, 3, -4);
    ByteReader reader{bytes};
    EXPECT_EQ(ReadObjectTemplate(reader), (ObjectTemplate{.kind = 139,
                                                          .definitionId = 7,
                                                          .module = -1,
                                                          .canFlipHorizontally = true,
                                                          .mirroredAtLoad = false,
                                                          .position = {.v = -20, .h = 30},
                                                          .direction = 1,
                                                          .depthOffset = 5,
                                                          .parameters = {1, 2, 3, -4}}));
    EXPECT_TRUE(reader.Ok());
    EXPECT_EQ(reader.Position(), ObjectTemplate::kSize);
}

TEST(SpriteRecord, IsReadFieldByField) {
    SpriteRecord record;
    const Bytes bytes = Bytes{}.I32(134).I16(40000, kUnread).I32(70000, 3).I16(-5, 2);
    ASSERT_EQ(ReadSpriteRecord(bytes, record), StatusOk);
    EXPECT_THAT(record, testing::FieldsAre(SpriteKind::Perspective, 40000, 70000, 3, -5,
                                           PlayMode::PingPong));
}

TEST(CelListRecord, HoldsAsManyCelsAsItCounts) {
    const auto withCount = [](int count) {
        return Bytes{}.I32(136).I16(4, count).I16(10, kUnread, kUnread, 11, kUnread, kUnread);
    };
    CelListRecord record;
    ASSERT_EQ(ReadCelListRecord(withCount(2), record), StatusOk);
    EXPECT_THAT(record, testing::FieldsAre(CelKind::Bitmap, 4, ElementsAre(10, 11)));
    ASSERT_EQ(ReadCelListRecord(withCount(0), record), StatusOk);
    EXPECT_THAT(record.celIds, ElementsAre());

    EXPECT_EQ(ReadCelListRecord(withCount(3), record), StatusUnsupported);
    EXPECT_EQ(ReadCelListRecord(withCount(-1), record), StatusUnsupported);
}

TEST(SoundTiming, IsReadFieldByField) {
    using testing::FieldsAre;
    SoundTiming timing;
    ASSERT_EQ(ReadSoundTiming(Bytes{}.I16(2).I32(1, 70000, 3, 4).I16(5, 1, 6), timing), StatusOk);
    EXPECT_THAT(timing,
                FieldsAre(FirstDelay::None, FieldsAre(1, 70000), FieldsAre(3, 4), 5, true, 6));
}

TEST(PluginInfo, KeepsItsNameInsideTheBlock) {
    Bytes bytes = Bytes{}.I16(kUnread, 9, kUnread, -3, kUnread, kUnread).U8(4);
    bytes.Text(std::string(100, 'x'));
    PluginInfo info;
    ASSERT_EQ(ReadPluginInfo(bytes, info), StatusOk);
    EXPECT_THAT(info, testing::FieldsAre(9, -3, "xxxx", testing::ElementsAreArray(&bytes[0], 62)));

    bytes[12] = 255;
    ASSERT_EQ(ReadPluginInfo(bytes, info), StatusOk);
    EXPECT_EQ(info.name, std::string(49, 'x'));
}

template <typename Record>
Status ReadOneByteShort(Status (*read)(ByteView, Record&), Bytes bytes) {
    bytes.pop_back();
    Record record;
    return read(bytes, record);
}

TEST(StageRecords, AreRefusedWhenCutShort) {
    EXPECT_EQ(ReadOneByteShort(ReadSpriteRecord, Encode(SpriteRecord{})), StatusUnsupported);
    EXPECT_EQ(ReadOneByteShort(ReadCelListRecord, Encode(CelListRecord{.celIds = {1}})),
              StatusUnsupported);
    EXPECT_EQ(ReadOneByteShort(ReadSoundTiming, Encode(SoundTiming{})), StatusUnsupported);
    EXPECT_EQ(ReadOneByteShort(ReadPluginInfo, PluginInfoBytes(1, "A")), StatusUnsupported);
}

}  // namespace
