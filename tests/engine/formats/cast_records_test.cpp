#include <gtest/gtest.h>

#include "tests/support/engine/sample_records.h"

namespace {

template <typename Record>
void ExpectReadsWholeOnly(const Record& sample, Status (*read)(ByteView, Record&)) {
    const Bytes bytes = Encode(sample);
    Record record;
    ASSERT_EQ(read(bytes, record), StatusOk);
    EXPECT_EQ(Encode(record), bytes);
    for (std::size_t size = 0; size < bytes.size(); ++size)
        EXPECT_EQ(read(ByteView{bytes}.first(size), record), StatusUnsupported) << size;
}

Bytes Changed(Bytes bytes, int offset, int value) {
    std::ranges::copy(Bytes{}.I16(value), bytes.begin() + offset);
    return bytes;
}

TEST(CastRecords, AreReadFieldByFieldAndRefusedWhenCutShort) {
    ExpectReadsWholeOnly(SampleCastList(), ReadCastList);
    ExpectReadsWholeOnly(SampleRangeDefinition(), ReadRangeDefinition);
    ExpectReadsWholeOnly(SampleActorDefinition(), ReadActorDefinition);
    ExpectReadsWholeOnly(SampleContactTable(), ReadContactTable);
    ExpectReadsWholeOnly(SampleSequence(), ReadSequenceRecord);
    ExpectReadsWholeOnly(SampleScript(), ReadScriptRecord);
}

TEST(CastRecords, AScriptWhoseLengthsOrCountsDoNotFitIsRefused) {
    constexpr int kBehaviour = 4;
    constexpr int kSituation = kBehaviour + 12;
    constexpr int kRule = kSituation + 10;
    constexpr int kActions = kRule + 36;
    const Rule rule{.next = Rule::kWeightedChoice, .choices = {{1, 100}}};

    // The padding lies in the resource, but outside every block.
    const Bytes sound = Encode(ScriptRecord{{{{rule}}}}).Zeros(100);
    ScriptRecord script;
    ASSERT_EQ(ReadScriptRecord(sound, script), StatusOk);

    const struct {
        int offset, value;
    } cases[] = {
        {2, -1},
        {2, 2},
        {kBehaviour, 0},
        {kBehaviour, 1000},
        {kBehaviour + 10, 2},
        {kSituation, -2},
        {kSituation, 60},
        {kRule, 30},
        {kRule + 30, 2},
        {kActions, 1},
        {kActions + 4, -1},
    };
    for (const auto& [offset, value] : cases) {
        EXPECT_EQ(ReadScriptRecord(Changed(sound, offset, value), script), StatusUnsupported)
            << value << " at " << offset;
    }
}

TEST(CastRecords, ABlockMayBeLongerThanWhatIsReadOfIt) {
    const Bytes longRule = WithLength(Changed(Encode(When(3)), 30, 500).Zeros(7));
    Bytes situation = Bytes{}.Zeros(8).I16(2).Append(longRule).Append(Encode(When(4)));
    situation = WithLength(situation.I16(0, 0, 0).Zeros(5));
    const Bytes behaviour =
        WithLength(Bytes{}.Zeros(10).I16(2).Append(situation).Append(situation).Zeros(3));

    ScriptRecord script;
    ASSERT_EQ(ReadScriptRecord(Bytes{}.I16(0, 2).Append(behaviour).Append(behaviour), script),
              StatusOk);
    EXPECT_EQ(script.at(1).at(1).rules.at(1).type, 4);
}

}  // namespace
