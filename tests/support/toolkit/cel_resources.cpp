#include "tests/support/toolkit/cel_resources.h"

#include "tests/support/toolkit/compressed.h"
#include "toolkit/core/resource_types.h"

void AddCel(ResourceLibrary& resources, int id, const TestCel& cel) {
    const int maskId = cel.mask.empty() ? 0 : id + kTestMaskOffset;
    resources.Add(
        kResCelDescriptor, id,
        CelDescriptorBytes({cel.kind, id, maskId, cel.registration, cel.remap, cel.compressed}));

    const Bytes image = cel.image.Packed();
    if (cel.compressed || cel.kind == CelKind::Compressed)
        resources.Add(kResCompressedDib, id, CompressedResource(image));
    else
        resources.Add(cel.kind == CelKind::RawDib ? kResPackedDib : kResBitmap, id, image);

    if (maskId != 0)
        resources.Add(kResBitmap, maskId, TestDib{DibOf(cel.mask).pixels, 1}.Packed());
}
