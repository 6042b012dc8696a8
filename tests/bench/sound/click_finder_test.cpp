#include "bench/sound/click_finder.h"

#include <algorithm>
#include <cmath>

#include <gmock/gmock.h>

#include "bench/sound/two_tones.h"
#include "bench/sound/wav_file.h"
#include "tests/support/files.h"

namespace {

constexpr int kRate = 22'050;

// The catalog's click over the tones that play on beneath it, as the mixer sums them.
std::vector<std::int16_t> ClickOverTones(const std::vector<int>& click, std::size_t start) {
    const std::vector<int> tones = TwoTones{kBeneathClickLevel, kRate}.Samples(2 * kRate);
    std::vector<std::int16_t> recording;
    for (std::size_t n = 0; n < tones.size(); ++n) {
        const int level =
            tones[n] + (n >= start && n - start < click.size() ? click[n - start] : 0);
        recording.push_back(static_cast<std::int16_t>(std::clamp(level, -32768, 32767)));
    }
    return recording;
}

}  // namespace

TEST(ClickFinder, FindsTheClickWhereItStartsOverTheTonesBeneathIt) {
    const std::vector<int> click =
        LevelsOf(ReadBytes(SourcePath("catalog/res/sounds/vantrel.wav")), kRate);
    const ClickFinder finder{click, kRate};
    for (const std::size_t start : {3000, 3001, 3050, 5000, 7777}) {
        const HeardClick heard = finder.Find(ClickOverTones(click, start), 2000);
        EXPECT_EQ(heard.start, start);
        EXPECT_EQ(heard.lostMs, 0) << start;
    }
}

TEST(ClickFinder, TellsHowMuchOfTheClickWasLostAndWhereTheLossBegan) {
    const std::vector<int> click =
        LevelsOf(ReadBytes(SourcePath("catalog/res/sounds/vantrel.wav")), kRate);
    const ClickFinder finder{click, kRate};
    constexpr std::size_t kStart = 3000;
    constexpr std::size_t kGapMs = 40;
    std::vector<std::int16_t> recording = ClickOverTones(click, kStart);
    // The output falls silent for a while, from 100 ms into the click.
    std::fill_n(recording.begin() + kStart + 100 * kRate / 1000, kGapMs * kRate / 1000, 0);

    const HeardClick heard = finder.Find(recording, 2000);
    EXPECT_EQ(heard.start, kStart);
    EXPECT_EQ(heard.lostMs, kGapMs);
    EXPECT_EQ(heard.firstLostMs, 100U);
}
