// A click that the benchmark plays over its two tones: a short burst of a high tone, far above
// them, whose edges rise and fall softly so that it spreads into no low frequency. A sound that is
// ended between two such clicks falls silent where it is silent, and spreads into none either.
#pragma once

#include <chrono>
#include <vector>

// On the 16-bit scale.
constexpr int kHighClickLevel = 8000;

std::vector<int> HighClick(int rate);

// Two clicks of a sound, the second so long after the first.
std::vector<int> TwoHighClicks(int rate, std::chrono::milliseconds apart);
