#include "bench/sound/medians.h"

#include <gmock/gmock.h>

namespace {

// Times of 40 plays that lie at a few milliseconds, as stops do, spread over 8 ms.
std::vector<double> Scattered(double base) {
    std::vector<double> times;
    for (int play = 0; play < 40; ++play)
        times.push_back(base + (play * 37 % 41) * 0.2);
    return times;
}

}  // namespace

TEST(Medians, TakesTheMiddleValue) {
    EXPECT_EQ(Median({}), 0);
    EXPECT_EQ(Median({3, 1, 2}), 2);
    EXPECT_EQ(Median({4, 1, 3, 2}), 3);
}

TEST(Medians, PlaceTheRatioOfTwoSetsAsFarAsTheirScatterAllows) {
    struct Case {
        const char* what;
        double ours;
        double theirs;
        bool shownAbove1;
    };
    for (const Case& c : {Case{"a tie", 0, 0, false}, Case{"a little earlier", 0, 0.5, false},
                          Case{"a little later, within the scatter", 0.5, 0, false},
                          Case{"twice as late", 4, 0, true}, Case{"far later", 60, 0, true}}) {
        SCOPED_TRACE(c.what);
        const std::vector<double> ours = Scattered(c.ours);
        const std::vector<double> theirs = Scattered(c.theirs);
        const RatioSpread spread = SpreadOfRatio(ours, theirs, 0.98);
        EXPECT_DOUBLE_EQ(spread.ratio, Median(ours) / Median(theirs));
        EXPECT_LT(spread.low, spread.ratio);
        EXPECT_GT(spread.high, spread.ratio);
        EXPECT_EQ(spread.low > 1, c.shownAbove1);

        const RatioSpread again = SpreadOfRatio(ours, theirs, 0.98);
        EXPECT_EQ(again.low, spread.low);
        EXPECT_EQ(again.high, spread.high);
    }
}

TEST(Medians, GiveTheRatioItselfWhereASetIsEmpty) {
    const std::vector<double> some = Scattered(1);
    const RatioSpread spread = SpreadOfRatio(some, {}, 0.98);
    EXPECT_EQ(spread.low, spread.ratio);
    EXPECT_EQ(spread.high, spread.ratio);
}
