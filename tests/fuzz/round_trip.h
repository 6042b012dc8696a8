// Fuzzes the reader of a record that the tests can also write, with an overload of Encode.
#pragma once

#include "tests/fuzz/fuzzer.h"
#include "toolkit/core/status.h"

// What is read once must be written and read again as the same record.
template <typename Record>
void FuzzRecord(ByteView input, Status (*read)(ByteView, Record&)) {
    Record record;
    if (Failed(read(input, record)))
        return;
    const Bytes written = Encode(record);
    Require(written.size() <= input.size(), "a record is read only when all of it is there");
    Record again;
    Require(!Failed(read(written, again)) && Encode(again) == written, "no field is lost");
}
