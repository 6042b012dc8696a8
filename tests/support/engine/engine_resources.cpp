#include "tests/support/engine/engine_resources.h"

#include <algorithm>

TestCel Shape(const Picture& picture, Point registration) {
    Picture mask = picture;
    for (std::string& row : mask)
        std::ranges::replace_if(
            row, [](char letter) { return letter != 'W'; }, 'K');
    return {.image = DibOf(picture), .mask = mask, .registration = registration};
}

std::vector<TestCel> NumberedCels(int count) {
    std::vector<TestCel> cels;
    for (int width = 1; width <= count; ++width)
        cels.push_back({.image = DibOf({std::string(width, 'R')})});
    return cels;
}

void AddCelList(ResourceLibrary& resources, int id, const std::vector<TestCel>& cels) {
    CelListRecord record;
    for (int celId = 100 * id; const TestCel& cel : cels) {
        AddCel(resources, celId, cel);
        record.celIds.push_back(celId++);
    }
    resources.Add(kResCelList, id, Encode(record));
}

void AddSprite(ResourceLibrary& resources, int id, const std::vector<TestCel>& cels,
               SpriteRecord record) {
    AddCelList(resources, id, cels);
    record.celListId = id;
    resources.Add(kResSprite, id, Encode(record));
}
