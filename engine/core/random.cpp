#include "engine/core/random.h"

#include <algorithm>
#include <cstdlib>

#include "toolkit/core/ticks.h"

namespace {

constexpr int kLargestDraw = 32767;
static_assert(RAND_MAX == kLargestDraw);

}  // namespace

int RandomInRange(int a, int b) {
    const std::int64_t lowest = std::min(a, b);
    const std::int64_t span = std::max(a, b) - lowest;
    const float scale = static_cast<float>(span + 1) / kLargestDraw;
    const auto scaled = static_cast<std::int64_t>(static_cast<float>(std::rand()) * scale);
    return static_cast<int>(lowest + static_cast<std::int16_t>(scaled));
}

std::uint16_t RandomInRange16(std::uint16_t a, std::uint16_t b) {
    const std::uint32_t lowest = std::min(a, b);
    const std::uint32_t count = std::max(a, b) - lowest + 1;
    const std::uint32_t draw = std::rand() + kLargestDraw;
    return static_cast<std::uint16_t>(lowest + (count * draw >> 16));
}

std::uint32_t RandomTimeAhead(const TickRange& delay) {
    return Ticks() + RandomInRange(delay.min, delay.max);
}
