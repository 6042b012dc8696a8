#include "bench/sound/click_finder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// A player that takes longer than this has not played the click.
constexpr double kLongestWaitSeconds = 2;

// An onset is placed within a few samples; this covers that and the resampler's ramp.
constexpr std::size_t kAlignmentReach = 110;

// Both players play the click at its own level, and less than this share of it is silence.
constexpr double kLostShare = 0.25;

int PeakOf(std::span<const std::int16_t> levels) {
    int peak = 0;
    for (const int level : levels)
        peak = std::max(peak, std::abs(level));
    return peak;
}

std::size_t MsStart(std::size_t ms, int rate) {
    return ms * static_cast<std::size_t>(rate) / 1000;
}

}  // namespace

ClickFinder::ClickFinder(std::vector<int> click, int rate)
    : m_click(std::move(click)), m_rate(rate) {
    m_onset = static_cast<std::size_t>(std::ranges::find_if(m_click, IsLoud) - m_click.begin());
    const std::size_t ms = m_click.size() * 1000 / static_cast<std::size_t>(rate);
    for (std::size_t m = 0; m < ms; ++m) {
        int peak = 0;
        for (std::size_t i = MsStart(m, rate); i < MsStart(m + 1, rate); ++i)
            peak = std::max(peak, std::abs(m_click[i]));
        m_peaks.push_back(peak);
        m_audibleMs += peak >= kOnsetLevel;
    }
}

HeardClick ClickFinder::Find(std::span<const std::int16_t> recording, std::size_t from) const {
    HeardClick heard{.start = std::nullopt, .lostMs = m_audibleMs};
    from = std::min(from, recording.size());
    const auto reach = static_cast<std::size_t>(kLongestWaitSeconds * m_rate);
    const auto searched = recording.subspan(from, std::min(reach, recording.size() - from));
    const auto onset = std::ranges::find_if(searched, IsLoud);
    if (onset == searched.end() || from + (onset - searched.begin()) < m_onset)
        return heard;

    const std::size_t start = Align(recording, from + (onset - searched.begin()) - m_onset);
    heard.start = start;
    CountLost(heard, recording);
    return heard;
}

// The shift at which the recording is most like the click, measured by their normalised product.
std::size_t ClickFinder::Align(std::span<const std::int16_t> recording, std::size_t coarse) const {
    const auto levelAt = [&](std::size_t i) {
        return i < recording.size() ? static_cast<double>(recording[i]) : 0.0;
    };
    std::size_t best = coarse;
    double bestLikeness = -1;
    for (std::size_t shift = coarse > kAlignmentReach ? coarse - kAlignmentReach : 0;
         shift <= coarse + kAlignmentReach; ++shift) {
        double product = 0;
        double energy = 0;
        for (std::size_t i = 0; i < m_click.size(); ++i) {
            const double level = levelAt(shift + i);
            product += level * m_click[i];
            energy += level * level;
        }
        const double likeness = energy > 0 ? product / std::sqrt(energy) : 0;
        if (likeness > bestLikeness) {
            bestLikeness = likeness;
            best = shift;
        }
    }
    return best;
}

void ClickFinder::CountLost(HeardClick& heard, std::span<const std::int16_t> recording) const {
    const std::size_t start = *heard.start;
    heard.lostMs = 0;
    for (std::size_t m = 0; m < m_peaks.size(); ++m) {
        if (m_peaks[m] < kOnsetLevel)
            continue;
        const std::size_t begin = std::min(start + MsStart(m, m_rate), recording.size());
        const std::size_t end = std::min(start + MsStart(m + 1, m_rate), recording.size());
        if (PeakOf(recording.subspan(begin, end - begin)) >= kLostShare * m_peaks[m])
            continue;
        if (heard.lostMs++ == 0)
            heard.firstLostMs = m;
    }
}
