#include "bench/sound/bands.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kCutHertz = 1500;

// A windowed sinc: symmetric, so that it delays nothing, and with a Blackman window, whose side
// lobes leave less than a five-thousandth of the clicks.
std::vector<double> LowPassTaps(int rate) {
    constexpr auto kCount = 2 * kBandReach + 1;
    const double cut = kCutHertz / rate;
    std::vector<double> taps;
    double sum = 0;
    for (std::size_t i = 0; i < kCount; ++i) {
        const double x = static_cast<double>(i) - static_cast<double>(kBandReach);
        const double sinc =
            x == 0 ? 2 * cut : std::sin(2 * std::numbers::pi * cut * x) / (std::numbers::pi * x);
        const double turn = 2 * std::numbers::pi * static_cast<double>(i) / (kCount - 1);
        const double window = 0.42 - 0.5 * std::cos(turn) + 0.08 * std::cos(2 * turn);
        taps.push_back(sinc * window);
        sum += taps.back();
    }
    for (double& tap : taps)
        tap /= sum;
    return taps;
}

}  // namespace

std::vector<double> LowBand(std::span<const std::int16_t> recording, int rate) {
    const std::vector<double> taps = LowPassTaps(rate);
    std::vector<double> low(recording.size());
    for (std::size_t n = 0; n < recording.size(); ++n) {
        double sum = 0;
        for (std::size_t i = 0; i < taps.size(); ++i) {
            const std::size_t at = n + i;  // of the recording, shifted by the reach
            if (at >= kBandReach && at - kBandReach < recording.size())
                sum += taps[i] * recording[at - kBandReach];
        }
        low[n] = sum;
    }
    return low;
}

std::vector<std::int16_t> HighBand(std::span<const std::int16_t> recording,
                                   std::span<const double> lowBand) {
    std::vector<std::int16_t> high;
    high.reserve(recording.size());
    for (std::size_t n = 0; n < recording.size(); ++n)
        high.push_back(static_cast<std::int16_t>(std::lround(recording[n] - lowBand[n])));
    return high;
}
