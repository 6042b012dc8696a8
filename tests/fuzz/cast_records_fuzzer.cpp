#include "tests/fuzz/round_trip.h"
#include "tests/support/engine/sample_records.h"

std::vector<Bytes> Seeds() {
    return {
        Encode(SampleCastList()),        Encode(SampleRangeDefinition()),
        Encode(SampleActorDefinition()), Encode(SampleContactTable()),
        Encode(SampleSequence()),
    };
}

void Fuzz(ByteView input) {
    FuzzRecord(input, ReadCastList);
    FuzzRecord(input, ReadRangeDefinition);
    FuzzRecord(input, ReadActorDefinition);
    FuzzRecord(input, ReadContactTable);
    FuzzRecord(input, ReadSequenceRecord);
}
