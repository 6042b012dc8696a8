#include "bench/sound/medians.h"

#include <random>

#include <gmock/gmock.h>

namespace {

// Times of 40 plays that lie at a few milliseconds, as stops do, spread over 8 ms.
std::vector<double> Scattered(double base) {
    std::vector<double> times;
    for (int play = 0; play < 40; ++play)
        times.push_back(base + (play * 37 % 41) * 0.2);
    return times;
}

// A run's stops of one player: as many as the benchmark takes of ending and replacing together,
// each where in the sound server's pace its call fell, over the spread given.
std::vector<double> Stops(std::mt19937& random, double base, double spreadMs) {
    std::uniform_real_distribution<double> within{0, spreadMs};
    std::vector<double> times(80);
    for (double& time : times)
        time = base + within(random);
    return times;
}

}  // namespace

TEST(Medians, TakeTheMiddleValue) {
    EXPECT_EQ(Median({}), 0);
    EXPECT_EQ(Median({3, 1, 2}), 2);
    EXPECT_EQ(Median({4, 1, 3, 2}), 3);
    EXPECT_EQ(Ratio(3, 2), 1.5);
    EXPECT_EQ(Ratio(3, 0), 3000);
}

TEST(Medians, PlaceTheDifferenceOfTwoSetsAsFarAsTheirScatterAllows) {
    const std::vector<double> ours = Scattered(1);
    const std::vector<double> theirs = Scattered(0);
    const Spread spread = SpreadOfDifference(ours, theirs, 0.98);
    EXPECT_DOUBLE_EQ(spread.figure, Median(ours) - Median(theirs));
    EXPECT_LT(spread.low, spread.figure);
    EXPECT_GT(spread.high, spread.figure);

    const Spread again = SpreadOfDifference(ours, theirs, 0.98);
    EXPECT_EQ(again.low, spread.low);
    EXPECT_EQ(again.high, spread.high);

    const Spread none = SpreadOfDifference(ours, {}, 0.98);
    EXPECT_EQ(none.low, none.figure);
    EXPECT_EQ(none.high, none.figure);
}

// Over a hundred runs of stops that scatter as the sound server's pace makes them: a tie passes
// and a mixer 5 ms later fails, each in all but one run at most; where the stops scatter far
// wider, the plays tell neither.
TEST(Medians, JudgeLatenessSoThatATiePassesAndTwiceTheLimitFails) {
    constexpr double kLimit = 2.5;
    const struct {
        const char* what;
        double laterMs;
        double spreadMs;
        int mostMet;
        int leastMet;
    } cases[] = {
        {"a tie", 0, 8, 100, 99},
        {"5 ms later", 5, 8, 1, 0},
        {"scattered over 60 ms", 0, 60, 0, 0},
    };
    for (const auto& [what, laterMs, spreadMs, mostMet, leastMet] : cases) {
        std::mt19937 random{7};
        int met = 0;
        for (int run = 0; run < 100; ++run) {
            const std::vector<double> theirs = Stops(random, 2, spreadMs);
            const std::vector<double> ours = Stops(random, 2 + laterMs, spreadMs);
            met += LatenessOf(ours, theirs, kLimit).Met();
        }
        EXPECT_LE(met, mostMet) << what;
        EXPECT_GE(met, leastMet) << what;
    }
}
