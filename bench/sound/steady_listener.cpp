#include "bench/sound/steady_listener.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <optional>

namespace {

constexpr int kWindowsASecond = 50;

// A window holds the tones where they leave less than this share of its energy, each is this near
// the level where it was first heard, and its phase has moved by less than this. The way to the
// recording leaves a hundred-millionth and moves a phase by a thousandth of a sample, so these lie
// far from what it does by itself, and a skipped sample fails them. After a jump where one tone's
// phase is right, the other's is a 200th of a period off at least: 0.42 samples of the higher one.
constexpr double kMostMisfit = 1e-4;
constexpr double kLevelTolerance = 0.1;
constexpr double kMostShift = 0.1;  // samples

// The output plays the tones at about the level that they were given.
constexpr double kFirstLevelTolerance = 0.5;

double Wrapped(double angle) {
    return std::remainder(angle, 2 * std::numbers::pi);
}

// Of a symmetric matrix that has one, by Gauss-Jordan elimination.
template <std::size_t N>
std::array<std::array<double, N>, N> Inverse(std::array<std::array<double, N>, N> matrix) {
    std::array<std::array<double, N>, N> inverse{};
    for (std::size_t i = 0; i < N; ++i)
        inverse[i][i] = 1;
    for (std::size_t column = 0; column < N; ++column) {
        std::size_t pivot = column;
        for (std::size_t row = column + 1; row < N; ++row) {
            if (std::abs(matrix[row][column]) > std::abs(matrix[pivot][column]))
                pivot = row;
        }
        std::swap(matrix[column], matrix[pivot]);
        std::swap(inverse[column], inverse[pivot]);
        const double scale = matrix[column][column];
        for (std::size_t j = 0; j < N; ++j) {
            matrix[column][j] /= scale;
            inverse[column][j] /= scale;
        }
        for (std::size_t row = 0; row < N; ++row) {
            const double factor = row == column ? 0 : matrix[row][column];
            for (std::size_t j = 0; j < N; ++j) {
                matrix[row][j] -= factor * matrix[column][j];
                inverse[row][j] -= factor * inverse[column][j];
            }
        }
    }
    return inverse;
}

}  // namespace

SteadyListener::SteadyListener(const TwoTones& tones)
    : m_rate(tones.Rate()),
      m_window(static_cast<std::size_t>(tones.Rate() / kWindowsASecond)),
      m_turns{2 * std::numbers::pi * TwoTones::kLowHertz / tones.Rate(),
              2 * std::numbers::pi * TwoTones::kHighHertz / tones.Rate()},
      m_playedLevels{tones.Levels()} {
    for (std::size_t tone = 0; tone < kToneCount; ++tone) {
        for (std::size_t i = 0; i < m_window; ++i) {
            m_terms[2 * tone].push_back(std::cos(m_turns[tone] * static_cast<double>(i)));
            m_terms[2 * tone + 1].push_back(std::sin(m_turns[tone] * static_cast<double>(i)));
        }
    }
    std::array<std::array<double, kTerms>, kTerms> products{};
    for (std::size_t a = 0; a < kTerms; ++a) {
        for (std::size_t b = 0; b < kTerms; ++b)
            products[a][b] =
                std::inner_product(m_terms[a].begin(), m_terms[a].end(), m_terms[b].begin(), 0.0);
    }
    m_unmix = Inverse(products);
}

SteadyHearing SteadyListener::Hear(std::span<const double> lowBand, std::size_t from,
                                   std::size_t to, std::size_t until) const {
    SteadyHearing hearing;
    std::optional<Phasors> line;   // the phases that the tones follow
    Levels levels{};               // where they were first heard
    std::size_t heardTo = from;    // the end of the last window that held the tones
    std::size_t wrongFrom = from;  // the start of the first window since then that did not
    bool wrong = false;
    for (std::size_t at = from; at + m_window <= to; at += m_rate / 1000) {
        if (line && Holds(lowBand, at, *line, levels)) {
            if (wrong) {
                const std::size_t end = LastEnd(lowBand, heardTo, at, *line, levels);
                const std::size_t start = FirstStart(lowBand, at, end - m_window, *line, levels);
                Count(hearing, end, start > end ? start - end : 0, 0);
            }
            heardTo = at + m_window;
            wrong = false;
            continue;
        }
        wrongFrom = wrong ? wrongFrom : at;
        wrong = true;
        // Until the window has left the place where the line went wrong, it may hold the tones
        // half on either side.
        if (line && at < wrongFrom + m_window)
            continue;
        const Fit fit = FitAt(lowBand, at);
        if (line ? !IsTones(fit, levels, kLevelTolerance)
                 : !IsTones(fit, m_playedLevels, kFirstLevelTolerance))
            continue;
        if (line) {
            const std::size_t end = LastEnd(lowBand, heardTo, at, *line, levels);
            const std::size_t start = FirstStart(lowBand, at, end - m_window, fit.tones, levels);
            Count(hearing, end, start > end ? start - end : 0, Jump(*line, fit.tones));
        } else {
            std::ranges::transform(fit.tones, levels.begin(),
                                   [](std::complex<double> tone) { return std::abs(tone); });
            const std::size_t start = FirstStart(lowBand, at, from, fit.tones, levels);
            if (start > from)
                Count(hearing, from, start - from, 0);
        }
        line = fit.tones;
        heardTo = at + m_window;
        wrong = false;
    }
    if (!line) {
        Count(hearing, from, to - from, 0, true);
    } else if (wrong) {
        const std::size_t end = LastEnd(lowBand, heardTo, to, *line, levels);
        Count(hearing, end, to - end, 0, !HeardAgain(lowBand, to, until, levels));
    }
    return hearing;
}

// Whether a window after the part holds the tones at their levels, on any line.
bool SteadyListener::HeardAgain(std::span<const double> lowBand, std::size_t from,
                                std::size_t until, const Levels& levels) const {
    until = std::min(until, lowBand.size());
    for (std::size_t at = from; at + m_window <= until; at += m_rate / 1000) {
        if (IsTones(FitAt(lowBand, at), levels, kLevelTolerance))
            return true;
    }
    return false;
}

// By least squares, from the products of the window with a cosine and a sine of each tone.
SteadyListener::Fit SteadyListener::FitAt(std::span<const double> lowBand, std::size_t at) const {
    const auto window = lowBand.subspan(at, m_window);
    std::array<double, kTerms> products{};
    for (std::size_t term = 0; term < kTerms; ++term)
        products[term] =
            std::inner_product(window.begin(), window.end(), m_terms[term].begin(), 0.0);
    std::array<double, kTerms> weights{};
    for (std::size_t a = 0; a < kTerms; ++a)
        weights[a] =
            std::inner_product(m_unmix[a].begin(), m_unmix[a].end(), products.begin(), 0.0);

    const double energy = std::inner_product(window.begin(), window.end(), window.begin(), 0.0);
    const double explained =
        std::inner_product(weights.begin(), weights.end(), products.begin(), 0.0);
    Fit fit;
    fit.misfit = energy > 0 ? std::max(energy - explained, 0.0) / energy : 1;
    // A cosine and a sine in the window are a phasor there; the window's start turns it back to the
    // recording's.
    for (std::size_t tone = 0; tone < kToneCount; ++tone) {
        const double turn =
            m_turns[tone] * static_cast<double>(at % static_cast<std::size_t>(m_rate));
        fit.tones[tone] =
            std::complex{weights[2 * tone], -weights[2 * tone + 1]} * std::polar(1.0, -turn);
    }
    return fit;
}

// The window holds the two tones and little else, at about the levels given.
bool SteadyListener::IsTones(const Fit& fit, const Levels& levels, double tolerance) const {
    if (fit.misfit > kMostMisfit)
        return false;
    for (std::size_t tone = 0; tone < kToneCount; ++tone) {
        if (std::abs(std::abs(fit.tones[tone]) / levels[tone] - 1) > tolerance)
            return false;
    }
    return true;
}

bool SteadyListener::Holds(std::span<const double> lowBand, std::size_t at, const Phasors& line,
                           const Levels& levels) const {
    const Fit fit = FitAt(lowBand, at);
    if (!IsTones(fit, levels, kLevelTolerance))
        return false;
    for (std::size_t tone = 0; tone < kToneCount; ++tone) {
        if (std::abs(std::arg(fit.tones[tone] / line[tone])) > kMostShift * m_turns[tone])
            return false;
    }
    return true;
}

// In samples, how far ahead the tones are on the second line: the one jump within half a second
// either way that moves both tones' phases as they moved.
double SteadyListener::Jump(const Phasors& from, const Phasors& to) const {
    const double lowMoved = std::arg(to[0] / from[0]);
    const double highMoved = std::arg(to[1] / from[1]);
    const double lowPeriod = 2 * std::numbers::pi / m_turns[0];
    double best = 0;
    double bestMiss = 2 * std::numbers::pi;
    for (int period = 0; period < TwoTones::kLowHertz; ++period) {
        const double jump = std::remainder(lowMoved / m_turns[0] + period * lowPeriod, m_rate);
        const double miss = std::abs(Wrapped(jump * m_turns[1] - highMoved));
        if (miss < bestMiss) {
            best = jump;
            bestMiss = miss;
        }
    }
    return best;
}

// Where the line stops: the end of the last window from one that holds, a sample at a time.
std::size_t SteadyListener::LastEnd(std::span<const double> lowBand, std::size_t end,
                                    std::size_t limit, const Phasors& line,
                                    const Levels& levels) const {
    while (end < limit && Holds(lowBand, end + 1 - m_window, line, levels))
        ++end;
    return end;
}

// Where the line begins: the start of the first window back from one that holds.
std::size_t SteadyListener::FirstStart(std::span<const double> lowBand, std::size_t start,
                                       std::size_t limit, const Phasors& line,
                                       const Levels& levels) const {
    while (start > limit && Holds(lowBand, start - 1, line, levels))
        --start;
    return start;
}

// A jump ahead is skipped on top of the gap; one back spans the gap, or is repeated beyond it.
void SteadyListener::Count(SteadyHearing& hearing, std::size_t at, std::size_t gap, double jump,
                           bool reachesEnd) const {
    const double perMs = m_rate / 1000.0;
    const double gapMs = static_cast<double>(gap) / perMs;
    const double jumpMs = std::abs(jump) <= kMostShift ? 0 : jump / perMs;
    const double lostMs = jumpMs >= 0 ? gapMs + jumpMs : std::max(gapMs, -jumpMs);
    hearing.Add({at, std::max(1, static_cast<int>(std::lround(lostMs))), reachesEnd});
}
