// The catalog's click as its user hears it: played by the audio library's mixer and by Windows' own
// PlaySound in turn, recorded at the output of the sound server and compared with its own samples.
//
// First alone: on a quiet machine, where what counts is how soon the click is heard after the call
// that starts it; then with a busy loop on every core, where what counts is what the output lacks
// of it. Then over another sound that each player began 150 ms before, where what counts is again
// how soon the click is heard. Last, on the mixer, a steady sound that loops on while clicks start
// over it with every core busy, where what counts is what the output lacks of the steady one; the
// same sound looped by PlaySound alone, before that, tells what the machine's own way to the output
// loses. Nothing is measured until Wine has written the registry that opening the devices changed.
#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "bench/sound/busy_cores.h"
#include "bench/sound/click_finder.h"
#include "bench/sound/host_holds.h"
#include "bench/sound/output_recorder.h"
#include "bench/sound/players.h"
#include "bench/sound/registry_save.h"
#include "bench/sound/steady_run.h"
#include "bench/sound/turns.h"
#include "bench/sound/two_tones.h"
#include "bench/sound/wav_file.h"
#include "bench/support/report.h"
#include "catalog/page/layout.h"
#include "platform/win32/handles.h"
#include "toolkit/core/resource_types.h"

namespace {

constexpr int kQuietPlays = 50;  // of each player
constexpr int kBusyPlays = 100;
constexpr int kOverlapPlays = 20;  // of each player, on a quiet machine and on a busy one
constexpr int kClicksOverSteady = 100;

constexpr int kRate = OutputRecorder::kRate;

// The click starts this long after the sound beneath it, which lasts well beyond the click even
// where the mixer is late with it.
constexpr std::chrono::milliseconds kBeneathLead{150};
constexpr std::size_t kBeneathLength = kRate;
static_assert(TwoTones{kBeneathClickLevel, kRate}.Peak() < kOnsetLevel);

// Around the click, the recording holds the sound beneath at no less than this share of its peak.
constexpr double kBeneathShare = 0.5;
constexpr std::size_t kBeneathLook = kRate / 50;
constexpr std::size_t kBeneathAfterEnd = kRate / 100;

// The click that the catalog plays when its first category is chosen, as the catalog holds it.
std::vector<std::uint8_t> LoadClick() {
    const UniqueModule catalog{LoadLibraryExA(CATALOG_PROGRAM, nullptr, LOAD_LIBRARY_AS_DATAFILE)};
    const HRSRC resource =
        catalog
            ? FindResourceA(catalog.get(), MAKEINTRESOURCEA(layout::kCategoryButtons[0].clickSound),
                            MAKEINTRESOURCEA(kResSound))
            : nullptr;
    const HGLOBAL loaded = resource ? LoadResource(catalog.get(), resource) : nullptr;
    const auto* bytes = static_cast<const std::uint8_t*>(loaded ? LockResource(loaded) : nullptr);
    if (!bytes)
        throw std::runtime_error{"the catalog has no click sound"};
    return {bytes, bytes + SizeofResource(catalog.get(), resource)};
}

// What each player made of its plays.
struct Outcome {
    std::vector<double> latenciesMs;  // of the plays that were heard at all
    int lostMs = 0;
    int heldLostMs = 0;  // where the host held a core, and not counted in the other
    std::string losses;  // where each play that lost any lost it
    int unheard = 0;

    double MedianLatencyMs() const {
        std::vector<double> sorted = latenciesMs;
        std::ranges::sort(sorted);
        return sorted.empty() ? 0 : sorted[sorted.size() / 2];
    }
};

std::array<Outcome, kPlayerCount> Judge(const std::vector<Play>& plays,
                                        const OutputRecorder& recorder, const ClickFinder& finder,
                                        const std::vector<Hold>& holds = {}) {
    const std::vector<std::int16_t> recording = recorder.Samples();
    std::array<Outcome, kPlayerCount> outcomes;
    for (const auto& [player, from, call] : plays) {
        const HeardClick heard = finder.Find(recording, from);
        Outcome& outcome = outcomes[player];
        const bool held =
            heard.start &&
            HeldAround(holds, recorder.ArrivalOf(*heard.start + heard.firstLostMs * kRate / 1000),
                       recorder.ArrivalOf(*heard.start + finder.Length()));
        (held ? outcome.heldLostMs : outcome.lostMs) += heard.lostMs;
        if (heard.lostMs > 0) {
            const Seconds into = call - plays.front().call;
            outcome.losses += ", " + std::to_string(heard.lostMs) + " ms from " +
                              std::to_string(heard.firstLostMs) + " ms into the click played " +
                              RatioText(into.count()) + " s in" +
                              (held ? " as the host held a core" : "");
        }
        if (heard.start) {
            const Seconds latency = recorder.ArrivalOf(*heard.start) - call;
            outcome.latenciesMs.push_back(latency.count() * 1000);
        } else {
            ++outcome.unheard;
        }
    }
    return outcomes;
}

bool HoldsBeneath(std::span<const std::int16_t> recording, std::size_t from) {
    const std::size_t start = std::min(from, recording.size());
    const auto look = recording.subspan(start, std::min(kBeneathLook, recording.size() - start));
    int peak = 0;
    for (const int level : look)
        peak = std::max(peak, std::abs(level));
    return !look.empty() && peak >= kBeneathShare * TwoTones{kBeneathClickLevel, kRate}.Peak();
}

// The plays whose click did not start over the sound beneath: the recording does not hold that
// sound just before the call, or for the mixer, whose sound plays on, just after the click's end.
struct Alone {
    std::array<int, kPlayerCount> before{};
    int afterMixer = 0;
    int held = 0;  // of the plays that the host held a core through, which are not judged

    int Total() const { return before[kMixer] + before[kSystem] + afterMixer; }
};

void CountAlone(Alone& alone, const std::vector<Play>& plays, const OutputRecorder& recorder,
                const ClickFinder& finder, const std::vector<Hold>& holds = {}) {
    const std::vector<std::int16_t> recording = recorder.Samples();
    for (const auto& [player, from, call] : plays) {
        const HeardClick heard = finder.Find(recording, from);
        const Moment end = heard.start ? recorder.ArrivalOf(*heard.start + finder.Length() +
                                                            kBeneathAfterEnd + kBeneathLook)
                                       : call;
        if (HeldAround(holds, call - kBeneathLead, end)) {
            ++alone.held;
            continue;
        }
        const bool before = from >= kBeneathLook && HoldsBeneath(recording, from - kBeneathLook);
        const bool after = player != kMixer ||
                           (heard.start && HoldsBeneath(recording, *heard.start + finder.Length() +
                                                                       kBeneathAfterEnd));
        if (!before)
            ++alone.before[player];
        else if (!after)
            ++alone.afterMixer;
    }
}

std::string MsText(double ms) {
    return RatioText(ms) + " ms";
}

std::string HeldText(std::size_t holds, const std::string& lost) {
    if (holds == 0)
        return "the host held no core";
    return "the host held a core " + (holds == 1 ? "once" : std::to_string(holds) + " times") +
           ", and " + lost + " then, not counted";
}

void MeasureAlone(Report& report, ByteView click, const ClickFinder& finder,
                  const OutputRecorder& recorder, const RegistrySave& save) {
    MixerPlayer mixer{click};
    SystemPlayer system{click};
    const Turns turns{recorder, {&mixer, &system}};

    // The first play of each opens what the others find open, and is not counted.
    turns.Run(1);
    save.Await();
    const std::vector<Play> quietPlays = turns.Run(kQuietPlays);
    const OutputStatistics before = mixer.Statistics();
    std::vector<Play> busyPlays;
    std::vector<Hold> holds;
    unsigned cores = 0;
    {
        const BusyCores load;
        cores = load.Count();
        busyPlays = turns.Run(kBusyPlays);
        report.Require(load.Running(), "the cores are busy to the end");
        holds = load.Holds();
    }
    const OutputStatistics after = mixer.Statistics();

    const auto quiet = Judge(quietPlays, recorder, finder);
    const auto busy = Judge(busyPlays, recorder, finder, holds);
    for (const auto& outcomes : {quiet, busy}) {
        for (const Outcome& outcome : outcomes)
            report.Require(outcome.unheard == 0, "every click is heard");
    }

    const double ours = quiet[kMixer].MedianLatencyMs();
    const double theirs = quiet[kSystem].MedianLatencyMs();
    report.Row("sound.latency", ours / std::max(theirs, 1e-3), 1,
               MsText(ours) + " from the call to the output, " + MsText(theirs) +
                   " for PlaySound, as medians; with every core busy " +
                   MsText(busy[kMixer].MedianLatencyMs()) + " and " +
                   MsText(busy[kSystem].MedianLatencyMs()));
    report.Row(
        "sound.gaps", busy[kMixer].lostMs, 0,
        "ms lost in " + std::to_string(kBusyPlays) + " plays with " + std::to_string(cores) +
            " cores busy, " + std::to_string(after.underruns - before.underruns) +
            " underruns counted, then " + std::to_string(after.blocks) + " blocks queued" +
            busy[kMixer].losses + "; PlaySound lost " + std::to_string(busy[kSystem].lostMs) +
            " ms" + busy[kSystem].losses + "; " +
            HeldText(holds.size(), "the mixer lost " + std::to_string(busy[kMixer].heldLostMs) +
                                       " ms and PlaySound " +
                                       std::to_string(busy[kSystem].heldLostMs) + " ms"));
}

void MeasureBeneath(Report& report, std::array<Player*, kPlayerCount> players,
                    const ClickFinder& finder, const OutputRecorder& recorder) {
    const Turns turns{recorder, players};
    const std::vector<std::uint8_t> image =
        WavFileOf(TwoTones{kBeneathClickLevel, kRate}.Samples(kBeneathLength), kRate);
    const Beneath beneath{image, kBeneathLead};
    // A sound beneath that has outlasted all patience still plays from the image.
    const EndingAll ending{players};

    turns.Run(1, beneath);
    const std::vector<Play> quietPlays = turns.Run(kOverlapPlays, beneath);
    std::vector<Play> busyPlays;
    std::vector<Hold> holds;
    {
        const BusyCores load;
        busyPlays = turns.Run(kOverlapPlays, beneath);
        report.Require(load.Running(), "the cores are busy to the end");
        holds = load.Holds();
    }
    const auto quiet = Judge(quietPlays, recorder, finder);
    const auto busy = Judge(busyPlays, recorder, finder, holds);
    for (const auto& outcomes : {quiet, busy}) {
        for (const Outcome& outcome : outcomes)
            report.Require(outcome.unheard == 0, "every click over another sound is heard");
    }
    Alone alone;
    CountAlone(alone, quietPlays, recorder, finder);
    CountAlone(alone, busyPlays, recorder, finder, holds);
    report.Require(
        alone.Total() == 0,
        "every click starts over the sound beneath, and " + std::to_string(alone.Total()) +
            " did not: of the mixer's, " + std::to_string(alone.before[kMixer]) +
            " lacked it before the click and " + std::to_string(alone.afterMixer) +
            " after; of PlaySound's, " + std::to_string(alone.before[kSystem]) + " before; " +
            std::to_string(alone.held) + " that the host held a core through are left out");

    const double ours = quiet[kMixer].MedianLatencyMs();
    const double theirs = quiet[kSystem].MedianLatencyMs();
    report.Row("sound.overlap", ours / std::max(theirs, 1e-3), 1,
               MsText(ours) + " from the call to the output, " +
                   std::to_string(kBeneathLead.count()) + " ms into another sound, " +
                   MsText(theirs) + " for PlaySound, as medians; with every core busy " +
                   MsText(busy[kMixer].MedianLatencyMs()) + " and " +
                   MsText(busy[kSystem].MedianLatencyMs()));
}

// With no device of the mixer open beside PlaySound's.
SteadyOutcome MeasureSteadyAlone(Report& report, ByteView click, const OutputRecorder& recorder) {
    SystemPlayer system{click};
    SteadyRun run;
    std::vector<Hold> holds;
    {
        const BusyCores load;
        run = PlaySteadyAlone(system, recorder, kClicksOverSteady);
        report.Require(load.Running(), "the cores are busy to the end");
        holds = load.Holds();
    }
    SteadyOutcome heard = Judge(run, recorder, holds);
    report.Require(heard.tones.lostMs + heard.held.lostMs <
                       static_cast<int>((run.to - run.from) * 1000 / kRate),
                   "PlaySound's looping sound is heard");
    return heard;
}

void MeasureOverSteady(Report& report, MixerPlayer& mixer, const SteadyOutcome& theirs,
                       const OutputRecorder& recorder) {
    const OutputStatistics before = mixer.Statistics();
    SteadyRun run;
    std::vector<Hold> holds;
    unsigned cores = 0;
    {
        const BusyCores load;
        cores = load.Count();
        run = PlayOverSteady(mixer, recorder, kClicksOverSteady);
        report.Require(load.Running(), "the cores are busy to the end");
        holds = load.Holds();
    }
    const OutputStatistics after = mixer.Statistics();

    const SteadyOutcome steady = Judge(run, recorder, holds);
    report.Require(steady.clicksHeard == kClicksOverSteady,
                   "every click over the steady sound is heard");
    report.Row("sound.overlap.gaps", steady.tones.lostMs, 0,
               "ms lost in " + std::to_string(steady.tones.losses.size()) +
                   " places of a looping sound under " + std::to_string(kClicksOverSteady) +
                   " clicks with " + std::to_string(cores) + " cores busy, " +
                   std::to_string(steady.clicksHeard) + " clicks heard, " +
                   std::to_string(after.underruns - before.underruns) +
                   " underruns counted, then " + std::to_string(after.blocks) +
                   " blocks queued; PlaySound lost " + std::to_string(theirs.tones.lostMs) +
                   " ms in " + std::to_string(theirs.tones.losses.size()) +
                   " places of the sound looping alone; under the clicks " +
                   HeldText(steady.holds, std::to_string(steady.held.lostMs) + " ms were lost") +
                   ", and as PlaySound's sound looped alone " +
                   HeldText(theirs.holds, "it lost " + std::to_string(theirs.held.lostMs) + " ms"));
}

// With a driver of its own, so that what the plays alone taught the mixer's queue does not carry
// over.
void MeasureOverlap(Report& report, ByteView click, const ClickFinder& finder,
                    const OutputRecorder& recorder) {
    const SteadyOutcome theirs = MeasureSteadyAlone(report, click, recorder);
    MixerPlayer mixer{click};
    SystemPlayer system{click};
    MeasureBeneath(report, {&mixer, &system}, finder, recorder);
    MeasureOverSteady(report, mixer, theirs, recorder);
}

}  // namespace

int main() {
    Report report;
    try {
        const RegistrySave save;
        const std::vector<std::uint8_t> click = LoadClick();
        const ClickFinder finder{LevelsOf(click, kRate), kRate};
        const OutputRecorder recorder;
        MeasureAlone(report, click, finder, recorder, save);
        MeasureOverlap(report, click, finder, recorder);
        report.Require(recorder.LostOnTheWay() < Seconds{0.005},
                       "the recording loses nothing on its way, and it lost " +
                           TimeText(recorder.LostOnTheWay()));
    } catch (const std::exception& error) {
        report.Require(false, error.what());
    }
    return report.ExitCode();
}
