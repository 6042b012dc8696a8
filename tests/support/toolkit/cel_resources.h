// Puts cels among a test's resources.
//
//   AddCel(resources, 10, {.image = DibOf({"RW", "RR"}), .mask = {"KW", "KK"}});
//   AddCel(resources, 11, {.image = {SolidPixels(8, 4, 7)}, .kind = CelKind::PackedDib});
#pragma once

#include "tests/support/resource_library.h"
#include "tests/support/toolkit/cel_descriptors.h"
#include "tests/support/toolkit/pictures.h"

struct TestCel {
    TestDib image;
    Picture mask = {};  // K for the shape and W around it; no rows for no mask.
    CelKind kind = CelKind::Bitmap;
    Point registration = {};
    bool remap = false;
    bool compressed = false;
};

// The descriptor and the image take the id, the image under the type that its kind is read from.
// The mask's id is greater by kTestMaskOffset.
constexpr int kTestMaskOffset = 10000;
void AddCel(ResourceLibrary& resources, int id, const TestCel& cel);
