#include "bench/sound/steady_run.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "bench/sound/bands.h"
#include "bench/sound/click_finder.h"
#include "bench/sound/high_click.h"
#include "bench/sound/turns.h"
#include "bench/sound/two_tones.h"
#include "bench/sound/wav_file.h"
#include "bench/support/report.h"

namespace {

// Long beside the time that the mixer takes to start a sound, even on a busy machine.
constexpr std::chrono::milliseconds kSettle{500};
constexpr std::chrono::milliseconds kAfterLast{600};

// The clicks follow each other closely, each long after the one before has ended.
constexpr std::chrono::milliseconds kClickEvery{150};

constexpr std::chrono::seconds kEndPatience{10};

// A second click that was heard lies within so many samples of where it was due.
constexpr std::size_t kSecondReach = kRecordingRate / 500;

// The low band is the filter's, with silence beyond the part of the recording that it is given, for
// twice its reach.
constexpr std::size_t kFilterEdge = 2 * kBandReach;

// Of a pair, the tones play on for so long after the clicks were stopped, and the devices rest
// between pairs, as between a user's clicks.
constexpr std::chrono::milliseconds kPairPlaysOn{300};
// The tones of a pair are judged from so long after their call, when they have long reached the
// output, even on a busy machine.
constexpr std::chrono::milliseconds kPairHeard{100};
constexpr std::chrono::milliseconds kPairRest{300};
// The tones play on for so long after the part that is judged, so that what it lacks at its end
// tells whether they came back, as they do after the host has held a core for a tenth of a second.
constexpr std::chrono::milliseconds kPlaysOnPastJudged{200};

// What replaces the clicks: a click so quiet that it is heard as none.
constexpr int kQuietening = 16;
static_assert(kHighClickLevel / kQuietening < kOnsetLevel);

std::vector<int> QuietHighClick() {
    std::vector<int> click = HighClick(kRecordingRate);
    for (int& level : click)
        level /= kQuietening;
    return click;
}

// One second of the two tones, which loops without a seam.
std::vector<std::uint8_t> SteadyLoop() {
    const TwoTones tones{kSteadyLevel, kRecordingRate};
    return WavFileOf(tones.Samples(tones.LoopLength()), kRecordingRate);
}

}  // namespace

SteadyRun PlayOverSteady(MixerPlayer& mixer, const OutputRecorder& recorder, int clicks,
                         std::optional<Ending> ending) {
    const std::vector<std::uint8_t> loop = SteadyLoop();
    const std::vector<std::uint8_t> click =
        WavFileOf(ending ? TwoHighClicks(kRecordingRate, ending->apart) : HighClick(kRecordingRate),
                  kRecordingRate);
    SteadyRun run;
    run.ending = ending;

    const EndingAll endingAll{std::array<Player*, 1>{&mixer}};
    mixer.LoopBeneath(loop);
    Moment next = std::chrono::steady_clock::now() + kSettle;
    SleepUntil(next);
    run.from = recorder.Length();
    for (int i = 0; i < clicks; ++i) {
        run.clickFroms.push_back(recorder.Length());
        const Moment call = mixer.PlayClick(click);
        if (ending) {
            SleepUntil(call + ending->after);
            mixer.EndClick();
        }
        next += kClickEvery;
        SleepUntil(next);
    }
    SleepUntil(next + kAfterLast);
    run.to = recorder.Length();
    SleepUntil(next + kAfterLast + kPlaysOnPastJudged);
    run.until = recorder.Length();

    // The mixer borrows the sounds' bytes until they are done.
    mixer.EndBeneath();
    const Moment deadline = std::chrono::steady_clock::now() + kEndPatience;
    while (!mixer.Done()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error{"the mixer does not end the steady sound"};
        Sleep(10);
    }
    return run;
}

std::vector<PairRun> PlayPairs(MixerPlayer& mixer, const OutputRecorder& recorder, int pairs,
                               std::chrono::milliseconds secondAfter, Ending ending) {
    const std::vector<std::uint8_t> loop = SteadyLoop();
    const std::vector<std::uint8_t> clicks =
        WavFileOf(TwoHighClicks(kRecordingRate, ending.apart), kRecordingRate);
    const std::vector<std::uint8_t> successor = WavFileOf(QuietHighClick(), kRecordingRate);

    const EndingAll endingAll{std::array<Player*, 1>{&mixer}};
    std::vector<PairRun> runs;
    for (int i = 0; i < pairs; ++i) {
        PairRun& pair = runs.emplace_back();
        pair.run.ending = ending;
        const OutputStatistics before = mixer.Statistics();
        const Moment first = std::chrono::steady_clock::now();
        mixer.LoopBeneath(loop);
        SleepUntil(first + secondAfter);
        pair.run.clickFroms.push_back(recorder.Length());
        pair.second = mixer.PlayClick(clicks);
        SleepUntil(first + kPairHeard);
        pair.run.from = recorder.Length();
        SleepUntil(pair.second + ending.after);
        if (i % 3 == 0)
            mixer.EndClick();
        else if (i % 3 == 1)
            mixer.ReplaceClick(successor);
        else
            mixer.PauseClick();
        SleepUntil(pair.second + ending.after + kPairPlaysOn);
        pair.run.to = recorder.Length();
        SleepUntil(pair.second + ending.after + kPairPlaysOn + kPlaysOnPastJudged);
        pair.run.until = recorder.Length();
        mixer.EndAll();
        pair.ranDry = mixer.Statistics().underruns > before.underruns;
        Sleep(static_cast<DWORD>(kPairRest.count()));
    }
    return runs;
}

SteadyRun PlaySteadyAlone(Player& player, const OutputRecorder& recorder, int clicks) {
    return PlaySteadyFor(player, recorder, clicks * kClickEvery + kAfterLast);
}

SteadyRun PlaySteadyFor(Player& player, const OutputRecorder& recorder,
                        std::chrono::milliseconds length) {
    const std::vector<std::uint8_t> loop = SteadyLoop();

    const EndingAll ending{std::array<Player*, 1>{&player}};
    player.LoopBeneath(loop);
    const Moment start = std::chrono::steady_clock::now() + kSettle;
    SleepUntil(start);
    SteadyRun run;
    run.from = recorder.Length();
    SleepUntil(start + length);
    run.to = recorder.Length();
    SleepUntil(start + length + kPlaysOnPastJudged);
    run.until = recorder.Length();
    return run;
}

SteadyOutcome Judge(const SteadyRun& run, const OutputRecorder& recorder, CauseLedger& ledger,
                    const Sound& sound, const std::string& within) {
    // The clicks may start before the part in which the tones are judged.
    const std::size_t first =
        run.clickFroms.empty() ? run.from : std::min(run.from, run.clickFroms.front());
    const std::size_t begin = first - std::min(first, kFilterEdge);
    std::vector<std::int16_t> recording = recorder.Samples(begin);
    const std::size_t until = std::max(run.to, run.until);
    recording.resize(std::min(recording.size(), until + kFilterEdge - begin));
    const std::vector<double> low = LowBand(recording, kRecordingRate);
    const std::vector<std::int16_t> high = HighBand(recording, low);

    SteadyOutcome outcome;
    outcome.measuredMs = static_cast<int>((run.to - run.from) * 1000 / kRecordingRate);
    const SteadyListener listener{TwoTones{kSteadyLevel, kRecordingRate}};
    const SteadyHearing heard = listener.Hear(low, run.from - begin, run.to - begin, until - begin);
    for (const SteadyLoss& loss : heard.losses) {
        const std::size_t at = begin + loss.at;
        outcome.tones.Add(ledger, recorder.ArrivalOf(at), loss.lostMs, loss.reachesEnd, sound,
                          "at " + RatioText(static_cast<double>(at - run.from) / kRecordingRate) +
                              " s" + within + (loss.reachesEnd ? " to the end" : ""));
    }

    // Each click is the first to start after its call and after the sound before. A second click
    // is looked for where it would have been.
    const ClickFinder finder{HighClick(kRecordingRate), kRecordingRate};
    const auto searched = std::span{high}.first(high.size() - std::min(high.size(), kFilterEdge));
    const std::size_t apart =
        run.ending ? static_cast<std::size_t>(run.ending->apart.count() * kRecordingRate / 1000)
                   : 0;
    std::size_t next = 0;
    for (const std::size_t from : run.clickFroms) {
        const HeardClick heard = finder.Find(searched, std::max(from - begin, next));
        if (!heard.start)
            continue;
        ++outcome.clicksHeard;
        next = *heard.start + apart + finder.Length();
        if (!run.ending)
            continue;
        const std::size_t second = std::min(*heard.start + apart - kSecondReach, searched.size());
        const auto around = searched.subspan(
            second, std::min(finder.Length() + 2 * kSecondReach, searched.size() - second));
        outcome.endedHeard += std::ranges::any_of(around, IsLoud);
    }
    return outcome;
}
