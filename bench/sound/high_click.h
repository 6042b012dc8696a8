// A click that the benchmark plays over its two tones: a short burst of a high tone, far above
// them, whose edges rise and fall softly so that it spreads into no low frequency.
#pragma once

#include <vector>

// On the 16-bit scale.
constexpr int kHighClickLevel = 8000;

std::vector<int> HighClick(int rate);
