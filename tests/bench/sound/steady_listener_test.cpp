#include "bench/sound/steady_listener.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include <gmock/gmock.h>

#include "bench/sound/bands.h"
#include "bench/sound/high_click.h"

namespace {

constexpr int kRate = 22'050;
constexpr double kSamplesPerMs = kRate / 1000.0;
constexpr double kSeconds = 2.5;

// The output's course through the loop begins between two samples, as a resampler leaves it.
constexpr double kFirstPosition = 12'345.37;

constexpr double kClickEveryMs = 150;

const TwoTones kTones{kSteadyLevel, kRate};

enum class Fault {
    Dropped,   // silent for its length, and going on where it would have been
    Quiet,     // at half the level for its length
    Paused,    // silent for its length, and going on where it stopped
    Skipped,   // going on its length later
    Repeated,  // going on its length earlier
};

struct Place {
    Fault fault;
    double atMs;
    double ms;
};

// Those that last, rather than happen at once.
bool Within(const Place& place, double ms) {
    const bool lasts = place.fault != Fault::Skipped && place.fault != Fault::Repeated;
    return lasts && ms >= place.atMs && ms < place.atMs + place.ms;
}

// What the output gives of the tones with the places' faults in them, and the high clicks over it
// all, as the mixer would have it.
std::vector<std::int16_t> Recording(const std::vector<Place>& places) {
    const std::vector<int> click = HighClick(kRate);
    const auto length = static_cast<std::size_t>(kSeconds * kRate);
    std::vector<double> levels(length);
    double position = kFirstPosition;
    for (std::size_t n = 0; n < length; ++n) {
        const double ms = static_cast<double>(n) / kSamplesPerMs;
        double scale = 1;
        bool paused = false;
        for (const Place& place : places) {
            const bool begins =
                n == static_cast<std::size_t>(std::lround(place.atMs * kSamplesPerMs));
            if (begins && place.fault == Fault::Skipped)
                position += place.ms * kSamplesPerMs;
            if (begins && place.fault == Fault::Repeated)
                position -= place.ms * kSamplesPerMs;
            if (!Within(place, ms))
                continue;
            scale = place.fault == Fault::Quiet ? 0.5 : 0;
            paused = paused || place.fault == Fault::Paused;
        }
        levels[n] = scale * kTones.At(std::fmod(position, static_cast<double>(kRate)));
        if (!paused)
            position += 1;
    }
    for (double start = 30; start * kSamplesPerMs + click.size() < length; start += kClickEveryMs) {
        for (std::size_t i = 0; i < click.size(); ++i)
            levels[static_cast<std::size_t>(start * kSamplesPerMs) + i] += click[i];
    }
    std::vector<std::int16_t> recording;
    for (const double level : levels)
        recording.push_back(static_cast<std::int16_t>(std::lround(level)));
    return recording;
}

// Judged to the millisecond given, or to the end, while the tones play on to the end.
SteadyHearing Hear(const std::vector<Place>& places, std::optional<double> toMs = std::nullopt) {
    const std::vector<std::int16_t> recording = Recording(places);
    const std::vector<double> low = LowBand(recording, kRate);
    // Beyond the filter's reach of the recording's ends.
    const std::size_t until = low.size() - 2 * kBandReach;
    const std::size_t to =
        toMs ? static_cast<std::size_t>(std::lround(*toMs * kSamplesPerMs)) : until;
    return SteadyListener{kTones}.Hear(low, 2 * kBandReach, to, until);
}

}  // namespace

TEST(SteadyListener, CountsWhatTheTonesLack) {
    const struct {
        const char* what;
        std::vector<Place> places;
        int lostMs;
    } cases[] = {
        {"nothing", {}, 0},
        {"a dropped millisecond", {{Fault::Dropped, 1000.3, 1}}, 1},
        {"dropped under a click", {{Fault::Dropped, 1185, 20}}, 20},
        {"dropped to half the level", {{Fault::Quiet, 1000.3, 50}}, 50},
        {"a pause", {{Fault::Paused, 1000.3, 10}}, 10},
        {"a skipped sample", {{Fault::Skipped, 1000.3, 1 / kSamplesPerMs}}, 1},
        {"a skipped block", {{Fault::Skipped, 1000.3, 10}}, 10},
        {"a long skip", {{Fault::Skipped, 1000.3, 80}}, 80},
        {"a skip to where the tones' phases nearly meet again",
         {{Fault::Skipped, 1000.3, 365}},
         365},
        {"a repeated block", {{Fault::Repeated, 1000.3, 10}}, 10},
        {"a long repeat under a click", {{Fault::Repeated, 1190, 80}}, 80},
        {"a skip, a drop and a repeat",
         {{Fault::Skipped, 500, 30}, {Fault::Dropped, 1000, 5}, {Fault::Repeated, 1500, 30}},
         65},
    };
    for (const auto& [what, places, lostMs] : cases) {
        const SteadyHearing heard = Hear(places);
        EXPECT_NEAR(heard.lostMs, lostMs, places.empty() ? 0 : 1) << what;
        ASSERT_EQ(heard.losses.size(), places.size()) << what;
        // Each where it happened, to within about a window of the fit.
        for (std::size_t i = 0; i < places.size(); ++i)
            EXPECT_NEAR(static_cast<double>(heard.losses[i].at) / kSamplesPerMs, places[i].atMs, 10)
                << what;
    }
}

// The listener hears from the filter's reach of the recording's start to that of its end, or judges
// only to a time given while the tones play on beyond it.
TEST(SteadyListener, CountsTonesThatComeLateOrStopForGood) {
    constexpr double kHeardMs = kSeconds * 1000 - 4 * kBandReach / kSamplesPerMs;
    constexpr double kFromMs = 2 * kBandReach / kSamplesPerMs;
    const struct {
        const char* what;
        Place place;
        std::optional<double> judgedToMs;
        double lostMs;
        bool reachesEnd;
    } cases[] = {
        {"never heard", {Fault::Dropped, 0, kSeconds * 1000}, {}, kHeardMs, true},
        {"heard late from the start", {Fault::Dropped, 0, 300}, {}, 300 - kFromMs, false},
        {"lost to the end", {Fault::Dropped, 2000, 600}, {}, kHeardMs + kFromMs - 2000, true},
        {"lost past the judged part and heard again",
         {Fault::Dropped, 2000, 200},
         2100,
         100,
         false},
        {"lost past the judged part for good", {Fault::Dropped, 2000, 600}, 2100, 100, true},
    };
    for (const auto& [what, place, judgedToMs, lostMs, reachesEnd] : cases) {
        const SteadyHearing heard = Hear({place}, judgedToMs);
        EXPECT_NEAR(heard.lostMs, lostMs, 1) << what;
        ASSERT_EQ(heard.losses.size(), 1U) << what;
        EXPECT_EQ(heard.losses[0].reachesEnd, reachesEnd) << what;
    }
}
