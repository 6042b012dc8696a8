// Medians of measured times, and how far the ratio of two of them can be trusted.
#pragma once

#include <span>
#include <vector>

// The middle value, or the higher of the two in the middle; 0 of none.
double Median(std::vector<double> values);

// The ratio of two sets' medians, and where it would lie were the plays measured again: the sets
// are drawn from again and again, each time as many values of each as it holds, at random and
// with repeats, and of the ratios that come of them the share given lies between low and high.
// The draws are the same in every run, so the same plays always give the same spread.
struct RatioSpread {
    double ratio = 0;
    double low = 0;
    double high = 0;
};
RatioSpread SpreadOfRatio(std::span<const double> ours, std::span<const double> theirs,
                          double share);
