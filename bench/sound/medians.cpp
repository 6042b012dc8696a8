#include "bench/sound/medians.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace {

constexpr int kDraws = 4000;
constexpr double kTellingShare = 0.98;

// Guards the ratio of a median that lies at 0.
constexpr double kLeastMedian = 1e-3;

// Of values that may be reordered.
double MedianInPlace(std::vector<double>& values) {
    if (values.empty())
        return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// The remainder's bias, of a few values in billions, is far below what the draws can tell.
void DrawFrom(std::span<const double> values, std::mt19937& random, std::vector<double>& drawn) {
    drawn.resize(values.size());
    for (double& value : drawn)
        value = values[random() % values.size()];
}

}  // namespace

double Median(std::vector<double> values) {
    return MedianInPlace(values);
}

double Ratio(double ours, double theirs) {
    return ours / std::max(theirs, kLeastMedian);
}

Spread SpreadOfDifference(std::span<const double> ours, std::span<const double> theirs,
                          double share) {
    Spread spread;
    spread.figure = Median({ours.begin(), ours.end()}) - Median({theirs.begin(), theirs.end()});
    if (ours.empty() || theirs.empty()) {
        spread.low = spread.high = spread.figure;
        return spread;
    }
    std::mt19937 random{1};
    std::vector<double> differences;
    differences.reserve(kDraws);
    std::vector<double> drawnOurs;
    std::vector<double> drawnTheirs;
    for (int draw = 0; draw < kDraws; ++draw) {
        DrawFrom(ours, random, drawnOurs);
        DrawFrom(theirs, random, drawnTheirs);
        differences.push_back(MedianInPlace(drawnOurs) - MedianInPlace(drawnTheirs));
    }
    std::ranges::sort(differences);
    const auto cut = static_cast<std::size_t>(std::floor(kDraws * (1 - share) / 2));
    spread.low = differences[cut];
    spread.high = differences[differences.size() - 1 - cut];
    return spread;
}

Lateness LatenessOf(std::span<const double> ours, std::span<const double> theirs, double limitMs) {
    Lateness lateness{SpreadOfDifference(ours, theirs, kTellingShare), limitMs, false};
    lateness.told =
        !ours.empty() && !theirs.empty() && lateness.ms.high - lateness.ms.low <= 2 * limitMs;
    return lateness;
}
