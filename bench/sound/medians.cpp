#include "bench/sound/medians.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace {

constexpr int kDraws = 4000;

// Guards the ratio of a median that lies at 0.
constexpr double kLeastMedian = 1e-3;

double Ratio(double ours, double theirs) {
    return ours / std::max(theirs, kLeastMedian);
}

std::vector<double> DrawnFrom(std::span<const double> values, std::mt19937& random) {
    std::uniform_int_distribution<std::size_t> index{0, values.size() - 1};
    std::vector<double> drawn(values.size());
    for (double& value : drawn)
        value = values[index(random)];
    return drawn;
}

}  // namespace

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() / 2];
}

RatioSpread SpreadOfRatio(std::span<const double> ours, std::span<const double> theirs,
                          double share) {
    RatioSpread spread;
    spread.ratio =
        Ratio(Median({ours.begin(), ours.end()}), Median({theirs.begin(), theirs.end()}));
    if (ours.empty() || theirs.empty()) {
        spread.low = spread.high = spread.ratio;
        return spread;
    }
    std::mt19937 random{1};
    std::vector<double> ratios;
    ratios.reserve(kDraws);
    for (int draw = 0; draw < kDraws; ++draw)
        ratios.push_back(Ratio(Median(DrawnFrom(ours, random)), Median(DrawnFrom(theirs, random))));
    std::ranges::sort(ratios);
    const auto cut = static_cast<std::size_t>(std::floor(kDraws * (1 - share) / 2));
    spread.low = ratios[cut];
    spread.high = ratios[ratios.size() - 1 - cut];
    return spread;
}
