// Finds a known sound in a recording of the output, and tells what of it the recording lacks.
//
// The recording holds the sound shifted, scaled and resampled on its way, and perhaps with gaps:
// silence put into it where the player fell behind, or parts of it dropped. A millisecond of the
// sound is lost where the sound is audible and the recording, aligned with it at its start, is all
// but silent. A gap that pushes the rest of the sound back counts as long as it is; a part that is
// dropped counts at the end, where the sound goes on and the recording has stopped.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The sound server's silence is zeros, and its resampler leaves no more than this behind a sound.
constexpr int kSilenceLevel = 64;

// Far above that, and reached within a few samples of the start of each note.
constexpr int kOnsetLevel = 1024;

constexpr bool IsLoud(int level) {
    return level >= kOnsetLevel || level <= -kOnsetLevel;
}

struct HeardClick {
    std::optional<std::size_t> start;  // the position of the click's first sample in the recording
    int lostMs = 0;
    std::size_t firstLostMs = 0;  // into the click, where it lost any
};

class ClickFinder {
public:
    // Levels on the 16-bit scale, at the recording's rate.
    ClickFinder(std::vector<int> click, int rate);

    int AudibleMs() const { return m_audibleMs; }
    std::size_t Length() const { return m_click.size(); }

    // Looks for the click's start from the position on, within the time that a player may take.
    HeardClick Find(std::span<const std::int16_t> recording, std::size_t from) const;

private:
    std::size_t Align(std::span<const std::int16_t> recording, std::size_t coarse) const;
    void CountLost(HeardClick& heard, std::span<const std::int16_t> recording) const;

    std::vector<int> m_click;
    int m_rate;
    std::size_t m_onset;       // of the click's first sample at the onset level
    std::vector<int> m_peaks;  // the loudest level of each millisecond
    int m_audibleMs = 0;
};
