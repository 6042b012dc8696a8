#include "engine/core/random.h"

#include <cstdlib>
#include <set>

#include <gtest/gtest.h>

#include "tests/support/engine/seeded_draw.h"

namespace {

// Only the largest draw passes the upper bound, by one, and the distance from the lower bound
// wraps at 16 bits.
TEST(Random, ScalesTheDrawAndGoesOnePastTheRangeForTheLargest) {
    const struct {
        int draw, a, b, expected;
    } cases[] = {
        {0, 5, 1, 1},
        {8191, 0, 3, 0},
        {8192, 0, 3, 1},
        {32766, 0, 3, 3},
        {32767, 0, 3, 4},
        {32766, 7, 7, 7},
        {32767, 7, 7, 8},
        {16384, -10, -19, -14},
        {32766, 0, 32767, 32767},
        {32767, 0, 32767, -32768},
        {32767, INT_MAX, INT_MIN, INT_MIN},
    };
    for (const auto& [draw, a, b, expected] : cases) {
        SeedForDraw(draw);
        EXPECT_EQ(RandomInRange(a, b), expected) << draw << " between " << a << " and " << b;
    }
}

TEST(Random, The16BitDrawCoversTheUpperHalfOfItsRange) {
    std::set<int> seen;
    std::srand(1);
    for (int i = 0; i < 1000; ++i)
        seen.insert(RandomInRange16(19, 10));
    EXPECT_EQ(seen, (std::set{15, 16, 17, 18, 19}));

    SeedForDraw(32767);
    EXPECT_EQ(RandomInRange16(0, 65535), 65534);
}

}  // namespace
