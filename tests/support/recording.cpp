#include "tests/support/recording.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <functional>
#include <numbers>
#include <span>

namespace {

using Samples = std::span<const std::int16_t>;

// The sound is looked at through a window of 20 ms, which moves on by 5 ms.
constexpr std::size_t kWindow = Recording::kRate / 50;
constexpr std::size_t kStep = kWindow / 4;

// A click shows in one window after another, but never in this many.
constexpr int kShortestToneSteps = 5;

// Anything quieter is the rounding of 8-bit sound.
constexpr int kNoiseLevel = 400;

constexpr int kLowestPitch = 100;
constexpr int kHighestPitch = 4000;
constexpr int kPitchStep = 10;

int ToMs(std::size_t samples) {
    return static_cast<int>(samples * 1000 / Recording::kRate);
}

bool IsAudible(int sample) {
    return std::abs(sample) > kNoiseLevel;
}

// One frequency under a Hann window, scaled so that a full window of it yields its amplitude.
std::vector<std::complex<double>> ProbeFor(int hertz) {
    constexpr double kTurn = 2 * std::numbers::pi;
    std::vector<std::complex<double>> probe;
    for (std::size_t i = 0; i < kWindow; ++i) {
        const double weight = (1 - std::cos(kTurn * i / kWindow)) * 2 / kWindow;
        probe.push_back(std::polar(weight, kTurn * hertz * i / Recording::kRate));
    }
    return probe;
}

double LevelIn(Samples window, const std::vector<std::complex<double>>& probe) {
    std::complex<double> sum;
    for (std::size_t i = 0; i < window.size(); ++i)
        sum += probe[i] * static_cast<double>(window[i]);
    return std::abs(sum);
}

// A window that holds the edge of one tone shows a little of every other, too. A tone that is
// really there makes up a fair share of the window's sound.
bool StandsOut(double level, Samples window) {
    const auto [lowest, highest] = std::ranges::minmax(window);
    return level > kNoiseLevel && level > (highest - lowest) / 10.0;
}

}  // namespace

Recording::Recording(ByteView samples) {
    for (ByteReader reader{samples}; reader.Remaining() >= sizeof(std::int16_t);)
        m_samples.push_back(reader.I16());
}

int Recording::LengthMs() const {
    return ToMs(m_samples.size());
}

int Recording::SoundMs() const {
    std::size_t sounding = 0;
    for (Samples rest = m_samples; rest.size() >= kStep; rest = rest.subspan(kStep)) {
        if (std::ranges::any_of(rest.first(kStep), IsAudible))
            sounding += kStep;
    }
    return ToMs(sounding);
}

int Recording::FinalSilenceMs() const {
    return ToMs(std::find_if(m_samples.rbegin(), m_samples.rend(), IsAudible) - m_samples.rbegin());
}

int Recording::ToneMs(int hertz) const {
    const auto levels = LevelsOf(hertz);
    return ToMs(kStep * std::ranges::count_if(levels, [](double level) { return level > 0; }));
}

std::optional<int> Recording::ToneStartMs(int hertz) const {
    const auto levels = LevelsOf(hertz);
    const auto first = std::ranges::find_if(levels, [](double level) { return level > 0; });
    if (first == levels.end())
        return std::nullopt;
    return ToMs(kStep * (first - levels.begin()) + kWindow / 2);
}

int Recording::ToneLevel(int hertz) const {
    auto levels = LevelsOf(hertz);
    std::erase(levels, 0);
    std::ranges::sort(levels);
    return levels.empty() ? 0 : static_cast<int>(levels[levels.size() / 2]);
}

int Recording::Pitch() const {
    std::vector<Samples> windows;
    for (Samples rest = m_samples; rest.size() >= kWindow; rest = rest.subspan(kWindow)) {
        if (std::ranges::any_of(rest.first(kWindow), IsAudible))
            windows.push_back(rest.first(kWindow));
    }

    int pitch = 0;
    double strongest = 0;
    for (int hertz = kLowestPitch; hertz <= kHighestPitch; hertz += kPitchStep) {
        const auto probe = ProbeFor(hertz);
        double power = 0;
        for (const Samples window : windows)
            power += std::pow(LevelIn(window, probe), 2);
        if (power > strongest) {
            strongest = power;
            pitch = hertz;
        }
    }
    return pitch;
}

// The tone's level at each step; 0 where the tone fills less than half of the window.
std::vector<double> Recording::LevelsOf(int hertz) const {
    const auto probe = ProbeFor(hertz);
    std::vector<double> levels;
    for (Samples rest = m_samples; rest.size() >= kWindow; rest = rest.subspan(kStep)) {
        const double level = LevelIn(rest.first(kWindow), probe);
        levels.push_back(StandsOut(level, rest.first(kWindow)) ? level : 0);
    }
    if (std::ranges::search_n(levels, kShortestToneSteps, 0, std::greater{}).empty())
        return {};
    const double half = std::ranges::max(levels) / 2;
    std::ranges::replace_if(
        levels, [half](double level) { return level < half; }, 0);
    return levels;
}
