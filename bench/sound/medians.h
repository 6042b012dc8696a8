// Medians of measured times, and how far what they tell can be trusted.
#pragma once

#include <span>
#include <vector>

// The middle value, or the higher of the two in the middle; 0 of none.
double Median(std::vector<double> values);

// Of two figures, the second of which may lie at 0.
double Ratio(double ours, double theirs);

// The difference of two sets' medians, ours less theirs, and where it would lie were the plays
// measured again: the sets are drawn from again and again, each time as many values of each as it
// holds, at random and with repeats, and of the differences that come of them the share given lies
// between low and high. The draws are the same in every run, so the same plays always give the
// same spread.
struct Spread {
    double figure = 0;
    double low = 0;
    double high = 0;
};
Spread SpreadOfDifference(std::span<const double> ours, std::span<const double> theirs,
                          double share);

// How much later, in milliseconds, one set of times from a call to the silence that it asked for
// lies than another. Such times scatter over some milliseconds with where in the output's own pace
// the call falls, far more than two players that keep that pace differ. The difference of the
// medians is held to a limit halfway to a lateness that the row is to catch. The plays tell enough
// where, of the differences that drawing again from them gives, 98 of 100 lie within a span no
// wider than that lateness: then a tie passes and the lateness fails, each in all but about one
// run of a hundred.
struct Lateness {
    Spread ms;
    double limit = 0;
    bool told = false;  // The plays tell a tie from twice the limit.

    bool Met() const { return told && ms.figure <= limit; }
};
Lateness LatenessOf(std::span<const double> ours, std::span<const double> theirs, double limitMs);
