#include "bench/sound/turns.h"

#include "bench/sound/click_finder.h"

namespace {

// The click has been heard to its end once the output has been silent for so long after it.
constexpr Seconds kSilenceAfter{0.25};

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
            // Until the click has sounded and the output has been silent since, or for as long
            // as a user would wait for a click that does not sound.
            plays.back().ended = m_recorder.AwaitQuiet(
                from,
                {.lasting = kSilenceAfter, .level = kSilenceLevel, .afterLoud = true, .done = [&] {
                     return m_players[player]->Done();
                 }});
        }
    }
    return plays;
}
