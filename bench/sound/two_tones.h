// A sound of two steady tones, which the benchmark plays under its clicks and finds again in its
// recording of the output.
//
// The tones' frequencies share no divisor but 1 Hz, so one second holds whole periods of both: it
// loops without a seam, and each of its positions has a waveform that no other one has. The tones
// differ in level, so that they never cancel out, and lie far below every click that is played over
// them.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

// Beneath the catalog's click, where the tones' peak stays below the level at which the click's
// onset is looked for.
constexpr double kBeneathClickLevel = 400;

// Beneath the high clicks, where the tones are loud and still lie far below them in level and in
// frequency.
constexpr double kSteadyLevel = 4000;

class TwoTones {
public:
    static constexpr int kLowHertz = 200;
    static constexpr int kHighHertz = 263;

    // Levels on the 16-bit scale: the lower tone's, and half of it for the higher one.
    constexpr TwoTones(double level, int rate) : m_level(level), m_rate(rate) {}

    // Of each tone, the lower one first.
    constexpr std::array<double, 2> Levels() const { return {m_level, m_level / 2}; }
    constexpr double Peak() const { return 1.5 * m_level; }
    int Rate() const { return m_rate; }

    // At a position within the loop, in samples, which may lie between two.
    double At(double position) const;

    // The samples from the start, rounded to the 16-bit scale. Those of one second loop.
    std::vector<int> Samples(std::size_t count) const;
    std::size_t LoopLength() const { return static_cast<std::size_t>(m_rate); }

private:
    double m_level;
    int m_rate;
};
