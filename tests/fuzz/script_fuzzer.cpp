#include "tests/fuzz/round_trip.h"
#include "tests/support/engine/sample_records.h"

std::vector<Bytes> Seeds() {
    return {Encode(SampleScript()), Encode(ScriptRecord{{{{Never()}}}})};
}

void Fuzz(ByteView input) {
    FuzzRecord(input, ReadScriptRecord);
}
