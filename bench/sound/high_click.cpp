#include "bench/sound/high_click.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kHertz = 3500;
constexpr double kSeconds = 0.02;
constexpr double kEdgeSeconds = 0.004;

}  // namespace

std::vector<int> HighClick(int rate) {
    const auto count = static_cast<int>(kSeconds * rate);
    const double edge = kEdgeSeconds * rate;
    std::vector<int> click;
    for (int i = 0; i < count; ++i) {
        const double rise = std::min({1.0, i / edge, (count - 1 - i) / edge});
        const double shape = 0.5 - 0.5 * std::cos(std::numbers::pi * rise);
        click.push_back(static_cast<int>(std::lround(
            kHighClickLevel * shape * std::sin(2 * std::numbers::pi * kHertz * i / rate))));
    }
    return click;
}

std::vector<int> TwoHighClicks(int rate, std::chrono::milliseconds apart) {
    std::vector<int> clicks = HighClick(rate);
    const std::vector<int> second = clicks;
    clicks.resize(static_cast<std::size_t>(apart.count() * rate / 1000));
    clicks.insert(clicks.end(), second.begin(), second.end());
    return clicks;
}
