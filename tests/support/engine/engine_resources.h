// Puts the engine's records, and the cels that they name, among a test's resources.
//
//   AddSprite(resources, 1, {Shape({"RW"}), Shape({"RR"})}, {.frameInterval = 2});
#pragma once

#include <vector>

#include "engine/formats/resource_types.h"
#include "tests/support/engine/records.h"
#include "tests/support/toolkit/cel_resources.h"

// A cel whose mask leaves out the white pixels of the picture.
TestCel Shape(const Picture& picture, Point registration = {});

// Cels that are one pixel high and tell their place by their width: 1, 2, 3 and so on.
std::vector<TestCel> NumberedCels(int count);

// The id is below 100, and the cels take the ids from 100 times it.
void AddCelList(ResourceLibrary& resources, int id, const std::vector<TestCel>& cels);

// The record and its cel list both take the id.
void AddSprite(ResourceLibrary& resources, int id, const std::vector<TestCel>& cels,
               SpriteRecord record = {});
