// Tells how much of a steady sound of two tones a recording of the output lacks, under whatever
// else sounded over it in a higher band.
//
// The recording's low band is taken window by window, and each window is fitted by the two tones:
// their level and phase, as of the recording's start, and what they leave of it. Tones that play
// on steadily keep their phases, however the output's way colours them. Where a window holds them
// at the level where they were first heard and at the phases of the line they follow, nothing is
// lost. Where windows do not, until they hold the tones again, on the same line or on another, the
// sound lacks
//  - the time between, where a part of it was dropped, or silence or anything else was put in;
//  - besides that, as much as the line jumped ahead, where a part was skipped;
//  - or, for as long as the line fell back, where a part was repeated or the rest came late; which
//    covers the time between, where nothing was heard instead.
// Every such place counts at least a millisecond. How far a line jumped follows from both tones'
// phases together, since within a second no other jump turns both alike.
#pragma once

#include <array>
#include <complex>
#include <cstddef>
#include <span>
#include <vector>

#include "bench/sound/two_tones.h"

struct SteadyLoss {
    std::size_t at;  // where the tones went wrong, in the band that was heard
    int lostMs;
    bool reachesEnd = false;  // They were not heard again while they played on.
};

struct SteadyHearing {
    int lostMs = 0;
    std::vector<SteadyLoss> losses;  // one for each place where the tones went wrong

    void Add(SteadyLoss loss) {
        lostMs += loss.lostMs;
        losses.push_back(loss);
    }
};

class SteadyListener {
public:
    explicit SteadyListener(const TwoTones& tones);

    // Of the part [from, to) of a recording's low band, at the tones' rate, that is to hold the
    // tones throughout. They play on to `until`, no earlier than `to`: what the part lacks at its
    // end reaches the end only where they are not heard again by then.
    SteadyHearing Hear(std::span<const double> lowBand, std::size_t from, std::size_t to,
                       std::size_t until) const;

private:
    static constexpr std::size_t kToneCount = 2;
    static constexpr std::size_t kTerms = 2 * kToneCount;  // a cosine and a sine of each tone

    // Each tone's level and phase, as of the recording's start.
    using Phasors = std::array<std::complex<double>, kToneCount>;
    using Levels = std::array<double, kToneCount>;

    struct Fit {
        Phasors tones;
        double misfit = 1;  // the share of the window's energy that the tones leave
    };

    Fit FitAt(std::span<const double> lowBand, std::size_t at) const;
    bool IsTones(const Fit& fit, const Levels& levels, double tolerance) const;
    bool Holds(std::span<const double> lowBand, std::size_t at, const Phasors& line,
               const Levels& levels) const;
    double Jump(const Phasors& from, const Phasors& to) const;
    std::size_t LastEnd(std::span<const double> lowBand, std::size_t end, std::size_t limit,
                        const Phasors& line, const Levels& levels) const;
    std::size_t FirstStart(std::span<const double> lowBand, std::size_t start, std::size_t limit,
                           const Phasors& line, const Levels& levels) const;
    bool HeardAgain(std::span<const double> lowBand, std::size_t from, std::size_t until,
                    const Levels& levels) const;
    void Count(SteadyHearing& hearing, std::size_t at, std::size_t gap, double jump,
               bool reachesEnd = false) const;

    int m_rate;
    std::size_t m_window;
    std::array<double, kToneCount> m_turns;  // of each tone's phase per sample, in radians
    Levels m_playedLevels;
    std::array<std::vector<double>, kTerms> m_terms;         // over a window
    std::array<std::array<double, kTerms>, kTerms> m_unmix;  // the inverse of the terms' products
};
