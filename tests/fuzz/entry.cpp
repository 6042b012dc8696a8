// Joins a fuzzer to libFuzzer.
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/fuzz/fuzzer.h"

// Writes the seeds into the folder that FUZZ_CORPUS names, before libFuzzer reads it.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    const char* corpus = std::getenv("FUZZ_CORPUS");
    if (!corpus)
        return 0;
    int number = 0;
    for (const Bytes& seed : Seeds()) {
        const auto path = std::filesystem::path{corpus} / ("seed-" + std::to_string(++number));
        std::ofstream file{path, std::ios::binary};
        file.write(reinterpret_cast<const char*>(seed.data()), std::ssize(seed));
        Require(file.good(), "the seeds can be written");
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz({data, size});
    return 0;
}
