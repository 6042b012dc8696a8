#include "tests/fuzz/fuzzer.h"
#include "tests/support/toolkit/cel_descriptors.h"

std::vector<Bytes> Seeds() {
    return {CelDescriptorBytes({CelKind::Bitmap, 13110, 13114, {}}),
            CelDescriptorBytes({CelKind::DibSection, 40000, -1, {-3, 12}, true, true})};
}

void Fuzz(ByteView input) {
    constexpr std::size_t kRecordSize = 32;
    const std::optional<CelDescriptor> descriptor = ReadCelDescriptor(input);
    Require(descriptor.has_value() == (input.size() >= kRecordSize), "only a short record fails");
    if (descriptor)
        Require(ReadCelDescriptor(CelDescriptorBytes(*descriptor)) == descriptor,
                "no field is cut");
}
