#include "bench/sound/turns.h"

#include <algorithm>
#include <cstdlib>

#include "bench/sound/click_finder.h"

namespace {

// The click has been heard to its end once the output has been silent for so long after it.
constexpr Seconds kSilenceAfter{0.25};
constexpr std::chrono::seconds kPatience{10};

// Sleep may oversleep by a few milliseconds; the last of them are waited out awake.
constexpr std::chrono::milliseconds kAwake{3};

}  // namespace

void SleepUntil(Moment moment) {
    for (Moment now = std::chrono::steady_clock::now(); now < moment;
         now = std::chrono::steady_clock::now())
        Sleep(moment - now > kAwake ? 1 : 0);
}

std::vector<Play> Turns::Run(int playsEach, std::optional<Beneath> beneath) const {
    std::vector<Play> plays;
    for (int round = 0; round < playsEach; ++round) {
        for (std::size_t player = 0; player < kPlayerCount; ++player) {
            if (beneath)
                SleepUntil(m_players[player]->PlayBeneath(beneath->image) + beneath->lead);
            const std::size_t from = m_recorder.Length();
            plays.push_back({player, from, m_players[player]->Play()});
            AwaitEnd(*m_players[player], from);
        }
    }
    return plays;
}

// Until the click has sounded and the output has been silent since; or, for a click that does not
// sound, for as long as a user would wait.
void Turns::AwaitEnd(const Player& player, std::size_t from) const {
    const auto silence = static_cast<std::ptrdiff_t>(kSilenceAfter.count() * OutputRecorder::kRate);
    const Moment deadline = std::chrono::steady_clock::now() + kPatience;
    bool sounded = false;
    while (std::chrono::steady_clock::now() < deadline) {
        Sleep(10);
        const std::vector<std::int16_t> heard = m_recorder.Samples(from);
        sounded = sounded || std::ranges::any_of(heard, IsLoud);
        const bool silent = std::ssize(heard) >= silence &&
                            std::all_of(heard.end() - silence, heard.end(), [](std::int16_t level) {
                                return std::abs(level) <= kSilenceLevel;
                            });
        if (sounded && silent && player.Done())
            return;
    }
}
