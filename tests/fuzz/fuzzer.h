// What each <name>_fuzzer.cpp defines, and what it may use. Any fault that the sanitizers see ends
// the run, so a fuzzer should use what a reader returns as the programs would.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "tests/support/bytes.h"

// Valid inputs, from which the search starts.
std::vector<Bytes> Seeds();

void Fuzz(ByteView input);

// States what a reader promises for every input.
inline void Require(bool holds, const char* promise) {
    if (holds)
        return;
    std::fprintf(stderr, "Broken promise: %s\n", promise);
    std::abort();
}

// Reads every byte, so that a view which reaches beyond its block is found out.
inline void Touch(ByteView bytes) {
    for (const volatile std::uint8_t& byte : bytes)
        [[maybe_unused]] const std::uint8_t value = byte;
}
