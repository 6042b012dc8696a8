#include "engine/core/random.h"

#include <cstdlib>
#include <set>

#include <gtest/gtest.h>

namespace {

unsigned SeedThatDraws(int draw) {
    unsigned seed = 0;
    for (std::srand(seed); std::rand() != draw;)
        std::srand(++seed);
    return seed;
}

TEST(Random, ScalesTheDrawAndNeverPassesTheUpperBound) {
    const struct {
        int draw, a, b, expected;
    } cases[] = {
        {0, 5, 1, 1},           {8191, 0, 3, 0},          {8192, 0, 3, 1},
        {32766, 0, 3, 3},       {32767, 0, 3, 3},         {32767, 7, 7, 7},
        {16384, -10, -19, -14}, {32767, 0, 32767, 32767}, {32767, INT_MAX, INT_MIN, INT_MAX},
    };
    for (const auto& [draw, a, b, expected] : cases) {
        std::srand(SeedThatDraws(draw));
        EXPECT_EQ(RandomInRange(a, b), expected) << draw << " between " << a << " and " << b;
    }
}

TEST(Random, The16BitDrawCoversTheUpperHalfOfItsRange) {
    std::set<int> seen;
    std::srand(1);
    for (int i = 0; i < 1000; ++i)
        seen.insert(RandomInRange16(19, 10));
    EXPECT_EQ(seen, (std::set{15, 16, 17, 18, 19}));

    std::srand(SeedThatDraws(32767));
    EXPECT_EQ(RandomInRange16(0, 65535), 65534);
}

}  // namespace
