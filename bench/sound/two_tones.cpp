#include "bench/sound/two_tones.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kTurn = 2 * std::numbers::pi;

}  // namespace

double TwoTones::At(double position) const {
    const double seconds = position / m_rate;
    const auto [low, high] = Levels();
    return low * std::sin(kTurn * kLowHertz * seconds) +
           high * std::sin(kTurn * kHighHertz * seconds);
}

std::vector<int> TwoTones::Samples(std::size_t count) const {
    std::vector<int> samples;
    samples.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        samples.push_back(static_cast<int>(std::lround(At(static_cast<double>(i)))));
    return samples;
}
