// The catalog's click as its user hears it: played by the audio library's mixer and by Windows' own
// PlaySound in turn, recorded at the output of the sound server and compared with its own samples.
//
// First alone: on a quiet machine, where what counts is how soon the click is heard after the call
// that starts it; then with a busy loop on every core, where what counts is what the output lacks
// of it. Then over another sound that each player began 150 ms before, where what counts is again
// how soon the click is heard. Then, on the mixer, a steady sound that loops on while clicks start
// over it with every core busy, and again while each is ended while it sounds, where what counts is
// what the output lacks of the steady one; the same sound looped by PlaySound alone, before that,
// tells what the machine's own way to the output loses. Then a loud sound that each player ends,
// replaces or pauses, where what counts is how soon it falls silent after the call. Then two sounds
// that start together on the mixer, the second a few milliseconds after the first, where what
// counts is how soon the second is heard, and how soon it falls silent when it is stopped, against
// PlaySound's sound from rest; and, with every core busy, what the output lacks of the first, which
// plays on. Last, the steady sound looping alone for minutes on each player, on a quiet machine,
// where what counts is again what the output lacks of it. Nothing is measured until Wine has
// written the registry that opening the devices changed. Of what is lost, what the host's holds of
// a core explain is not counted, nor what the sound server's log explains where it found the stream
// of the sound that was lost empty.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

#include "bench/sound/busy_cores.h"
#include "bench/sound/click_finder.h"
#include "bench/sound/left_out.h"
#include "bench/sound/logging_server.h"
#include "bench/sound/medians.h"
#include "bench/sound/output_recorder.h"
#include "bench/sound/players.h"
#include "bench/sound/registry_save.h"
#include "bench/sound/steady_run.h"
#include "bench/sound/stops.h"
#include "bench/sound/turns.h"
#include "bench/sound/two_tones.h"
#include "bench/sound/wav_file.h"
#include "bench/support/report.h"
#include "catalog/page/layout.h"
#include "platform/formats/wav.h"
#include "platform/win32/handles.h"
#include "toolkit/core/resource_types.h"

namespace {

constexpr int kQuietPlays = 50;  // of each player
constexpr int kBusyPlays = 100;
constexpr int kOverlapPlays = 20;  // of each player, on a quiet machine and on a busy one
constexpr int kClicksOverSteady = 100;
// Long enough for Wine to fall behind a sound that it hands on at a rate a little too low, as it
// does after about a minute.
constexpr std::chrono::minutes kLongPlay{3};
constexpr int kStopRounds = 40;  // of each way of stopping, on a quiet machine and on a busy one
constexpr int kTogetherRounds = 20;  // likewise, of two sounds that start together
constexpr int kPairsOverSteady = 100;
// The second of two sounds that start together starts so long after the first, and is stopped so
// long after its start.
constexpr std::chrono::milliseconds kTogetherAfter{5};
constexpr std::chrono::milliseconds kTogetherStop{600};
// No sound that starts beside another is heard so late, beyond a device's whole first queue.
constexpr double kTogetherLatestMs = 500;
// A stopped sound that falls silent 5 ms later than PlaySound's is late: that is a few of the sound
// server's own periods, and some of the time that either takes.
constexpr double kStopLimitMs = 2.5;

// Sounds of two clicks that are ended 50 ms into them, between their clicks, while the device holds
// the second.
constexpr Ending kEndedBetween{.apart = std::chrono::milliseconds{80},
                               .after = std::chrono::milliseconds{50}};

// The click starts this long after the sound beneath it, which lasts well beyond the click even
// where the mixer is late with it.
constexpr std::chrono::milliseconds kBeneathLead{150};
constexpr std::size_t kBeneathLength = kRecordingRate;
static_assert(TwoTones{kBeneathClickLevel, kRecordingRate}.Peak() < kOnsetLevel);

// Around the click, the recording holds the sound beneath at no less than this share of its peak.
constexpr double kBeneathShare = 0.5;
constexpr std::size_t kBeneathLook = kRecordingRate / 50;
constexpr std::size_t kBeneathAfterEnd = kRecordingRate / 100;

// A quiet sound that another sound starts over. It loops without a seam.
std::vector<std::uint8_t> BeneathImage() {
    return WavFileOf(TwoTones{kBeneathClickLevel, kRecordingRate}.Samples(kBeneathLength),
                     kRecordingRate);
}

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

// The samples that PlaySound gives the sound server for a sound, which are the sound's own, as the
// server names them: "u8 1ch 22050Hz".
std::string SpecOf(ByteView image) {
    const std::optional<WavImage> wav = ReadWav(image);
    if (!wav)
        throw std::runtime_error{"a sound is no WAV file"};
    const PcmFormat& format = wav->format;
    return std::string{format.bits == 8 ? "u8" : "s16le"} + " " + std::to_string(format.channels) +
           "ch " + std::to_string(format.rate) + "Hz";
}

// What each player made of its plays.
struct Outcome {
    std::vector<double> latenciesMs;  // of the plays that were heard at all
    LossTally lost;
    int unheard = 0;
    int unended = 0;  // of the plays after which the output did not fall silent
};

// Plays with a busy loop on every core, and when the host held one of them meanwhile.
template <typename Played>
struct Loaded {
    Played played;
    std::vector<Cause> holds;
    unsigned cores = 0;
};

template <typename Play>
auto UnderLoad(Report& report, Play play) -> Loaded<decltype(play())> {
    const BusyCores load;
    Loaded<decltype(play())> loaded{play(), {}, load.Count()};
    report.Require(load.Running(), "the cores are busy to the end");
    loaded.holds = load.Holds();
    return loaded;
}

// What may leave out some of a loss of the plays: the host's holds, and the times that the sound
// server found a stream empty.
template <typename Played>
CauseLedger LedgerOf(const Loaded<Played>& loaded, const ServerLog& log) {
    std::vector<Cause> causes = loaded.holds;
    causes.insert(causes.end(), log.dries.begin(), log.dries.end());
    return CauseLedger{std::move(causes)};
}

// The stream that plays the steady sound was opened before the run, and plays on after it.
Sound SteadySound(const ServerLog& log, const SteadyRun& run, const OutputRecorder& recorder,
                  bool deviceRanDry) {
    const Moment from = recorder.ArrivalOf(run.from);
    const Moment to = recorder.ArrivalOf(run.to);
    return {StreamsWhere(log,
                         [&](const ServerStream& stream) {
                             return stream.created < from && (!stream.freed || *stream.freed > to);
                         }),
            deviceRanDry};
}

std::array<Outcome, kPlayerCount> Judge(const std::vector<Play>& plays,
                                        const OutputRecorder& recorder, const ClickFinder& finder,
                                        CauseLedger& ledger,
                                        const std::array<Sound, kPlayerCount>& sounds) {
    const std::vector<std::int16_t> recording = recorder.Samples();
    std::array<Outcome, kPlayerCount> outcomes;
    for (const auto& [player, from, call, ended] : plays) {
        const HeardClick heard = finder.Find(recording, from);
        Outcome& outcome = outcomes[player];
        outcome.unended += !ended;
        const std::string into = RatioText(Seconds{call - plays.front().call}.count());
        if (!heard.start) {
            ++outcome.unheard;
            outcome.lost.Add(ledger, call, heard.lostMs, true, sounds[player],
                             "of the click played " + into + " s in, never heard");
            continue;
        }
        outcome.latenciesMs.push_back(Seconds{recorder.ArrivalOf(*heard.start) - call}.count() *
                                      1000);
        if (heard.lostMs > 0)
            outcome.lost.Add(
                ledger,
                recorder.ArrivalOf(*heard.start + heard.firstLostMs * kRecordingRate / 1000),
                heard.lostMs, false, sounds[player],
                "from " + std::to_string(heard.firstLostMs) + " ms into the click played " + into +
                    " s in");
    }
    return outcomes;
}

bool HoldsBeneath(std::span<const std::int16_t> recording, std::size_t from) {
    const std::size_t start = std::min(from, recording.size());
    const auto look = recording.subspan(start, std::min(kBeneathLook, recording.size() - start));
    int peak = 0;
    for (const int level : look)
        peak = std::max(peak, std::abs(level));
    return !look.empty() &&
           peak >= kBeneathShare * TwoTones{kBeneathClickLevel, kRecordingRate}.Peak();
}

// The plays whose click did not start over the sound beneath: the recording does not hold that
// sound just before the call, or for the mixer, whose sound plays on, just after the click's end.
// Of each player's plays with every core busy, those that the host held a core around are not
// judged.
struct Alone {
    std::array<int, kPlayerCount> before{};
    int afterMixer = 0;
    std::array<int, kPlayerCount> held{};
    std::array<int, kPlayerCount> busy{};

    int Total() const { return before[kMixer] + before[kSystem] + afterMixer; }

    // Where the host held a core around more than a tenth of a player's busy plays.
    std::optional<std::string> Unmeasured() const {
        for (const std::size_t player : {kMixer, kSystem}) {
            if (BeyondATenth(held[player], busy[player]))
                return "judged the sound beneath in fewer than nine tenths of " +
                       std::string{player == kMixer ? "the mixer's" : "PlaySound's"} +
                       " plays with every core busy: the host held a core around " +
                       std::to_string(held[player]) + " of " + std::to_string(busy[player]);
        }
        return std::nullopt;
    }
};

// Of the plays with every core busy where the host's holds are given.
void CountAlone(Alone& alone, const std::vector<Play>& plays, const OutputRecorder& recorder,
                const ClickFinder& finder, std::optional<std::span<const Cause>> holds = {}) {
    const std::vector<std::int16_t> recording = recorder.Samples();
    for (const Play& play : plays) {
        const HeardClick heard = finder.Find(recording, play.from);
        const Moment end = heard.start ? recorder.ArrivalOf(*heard.start + finder.Length() +
                                                            kBeneathAfterEnd + kBeneathLook)
                                       : play.call;
        if (holds) {
            ++alone.busy[play.player];
            if (AnyMayHaveTouched(*holds, Sound{}, play.call - kBeneathLead, end)) {
                ++alone.held[play.player];
                continue;
            }
        }
        const bool before =
            play.from >= kBeneathLook && HoldsBeneath(recording, play.from - kBeneathLook);
        const bool after = play.player != kMixer ||
                           (heard.start && HoldsBeneath(recording, *heard.start + finder.Length() +
                                                                       kBeneathAfterEnd));
        if (!before)
            ++alone.before[play.player];
        else if (!after)
            ++alone.afterMixer;
    }
}

std::string MsText(double ms) {
    return RatioText(ms) + " ms";
}

void RequireHeard(Report& report, const std::array<Outcome, kPlayerCount>& outcomes,
                  const std::string& what) {
    for (const Outcome& outcome : outcomes) {
        report.Require(outcome.unheard == 0, "every " + what + " is heard");
        report.Require(outcome.unended == 0, "the output falls silent after every " + what +
                                                 ", and did not after " +
                                                 std::to_string(outcome.unended));
    }
}

void MeasureAlone(Report& report, ByteView click, const ClickFinder& finder,
                  const OutputRecorder& recorder, const LoggingServer& server,
                  const RegistrySave& save) {
    MixerPlayer mixer{click};
    SystemPlayer system{click};
    const Turns turns{recorder, {&mixer, &system}};

    // The first play of each opens what the others find open, and is not counted.
    turns.Run(1);
    if (!save.Await())
        report.Note("Wine did not write the registry in time, and the sound was measured anyway");
    const std::vector<Play> quietPlays = turns.Run(kQuietPlays);
    const OutputStatistics before = mixer.Statistics();
    const auto busyPlays = UnderLoad(report, [&] { return turns.Run(kBusyPlays); });
    const OutputStatistics after = mixer.Statistics();

    // PlaySound gives the server the click's own samples. The mixer gives it those of its
    // driver, which the library makes 16 bits wide where the device takes them; were they the
    // click's too, no loss of the mixer's would be put down to the server.
    const ServerLog log = server.Read();
    const std::string clickSpec = SpecOf(click);
    const std::array<Sound, kPlayerCount> sounds{
        Sound{StreamsWhere(log, [&](const ServerStream& s) { return s.spec != clickSpec; }),
              after.underruns > before.underruns},
        Sound{StreamsWhere(log, [&](const ServerStream& s) { return s.spec == clickSpec; })}};
    CauseLedger quietLedger;
    const auto quiet = Judge(quietPlays, recorder, finder, quietLedger, sounds);
    CauseLedger ledger = LedgerOf(busyPlays, log);
    const auto busy = Judge(busyPlays.played, recorder, finder, ledger, sounds);
    RequireHeard(report, quiet, "click");
    RequireHeard(report, busy, "click");

    const double ours = Median(quiet[kMixer].latenciesMs);
    const double theirs = Median(quiet[kSystem].latenciesMs);
    report.Row("sound.latency", Ratio(ours, theirs), 1,
               MsText(ours) + " from the call to the output, " + MsText(theirs) +
                   " for PlaySound, as medians; with every core busy " +
                   MsText(Median(busy[kMixer].latenciesMs)) + " and " +
                   MsText(Median(busy[kSystem].latenciesMs)));
    const LossTally& lost = busy[kMixer].lost;
    report.Row(
        "sound.gaps", lost.countedMs, 0,
        "ms lost in " + std::to_string(kBusyPlays) + " plays with " +
            std::to_string(busyPlays.cores) + " cores busy, " +
            std::to_string(after.underruns - before.underruns) + " underruns counted, then " +
            std::to_string(after.blocks) + " blocks queued" + lost.places + "; PlaySound lost " +
            std::to_string(busy[kSystem].lost.countedMs) + " ms" + busy[kSystem].lost.places +
            "; " + lost.LeftOutText(ledger, sounds[kMixer], " of the mixer's sound") + ", nor " +
            std::to_string(busy[kSystem].lost.leftOutMs) + " ms of PlaySound's",
        lost.Unmeasured(kBusyPlays, kBusyPlays * finder.AudibleMs()));
}

void MeasureBeneath(Report& report, std::array<Player*, kPlayerCount> players,
                    const ClickFinder& finder, const OutputRecorder& recorder) {
    const Turns turns{recorder, players};
    const std::vector<std::uint8_t> image = BeneathImage();
    const Beneath beneath{image, kBeneathLead};
    // A sound beneath that has outlasted all patience still plays from the image.
    const EndingAll ending{players};

    turns.Run(1, beneath);
    const std::vector<Play> quietPlays = turns.Run(kOverlapPlays, beneath);
    const auto busyPlays = UnderLoad(report, [&] { return turns.Run(kOverlapPlays, beneath); });
    // Only how soon each click is heard is measured here, and nothing is left out of it.
    CauseLedger none;
    const std::array<Sound, kPlayerCount> sounds{};
    const auto quiet = Judge(quietPlays, recorder, finder, none, sounds);
    const auto busy = Judge(busyPlays.played, recorder, finder, none, sounds);
    RequireHeard(report, quiet, "click over another sound");
    RequireHeard(report, busy, "click over another sound");
    Alone alone;
    CountAlone(alone, quietPlays, recorder, finder);
    CountAlone(alone, busyPlays.played, recorder, finder, busyPlays.holds);
    report.Require(alone.Total() == 0,
                   "every click starts over the sound beneath, and " +
                       std::to_string(alone.Total()) + " did not: of the mixer's, " +
                       std::to_string(alone.before[kMixer]) + " lacked it before the click and " +
                       std::to_string(alone.afterMixer) + " after; of PlaySound's, " +
                       std::to_string(alone.before[kSystem]) + " before");

    const double ours = Median(quiet[kMixer].latenciesMs);
    const double theirs = Median(quiet[kSystem].latenciesMs);
    report.Row("sound.overlap", Ratio(ours, theirs), 1,
               MsText(ours) + " from the call to the output, " +
                   std::to_string(kBeneathLead.count()) + " ms into another sound, " +
                   MsText(theirs) + " for PlaySound, as medians; with every core busy " +
                   MsText(Median(busy[kMixer].latenciesMs)) + " and " +
                   MsText(Median(busy[kSystem].latenciesMs)) +
                   "; the sound beneath was judged in " +
                   std::to_string(alone.busy[kMixer] - alone.held[kMixer]) + " and " +
                   std::to_string(alone.busy[kSystem] - alone.held[kSystem]) + " of " +
                   std::to_string(kOverlapPlays) +
                   " busy plays, around the others the host held "
                   "a core",
               alone.Unmeasured());
}

// What PlaySound loses of the steady sound looping alone, and what of it was left out.
struct SteadyAlone {
    SteadyOutcome heard;
    std::string leftOut;
};

// With no device of the mixer open beside PlaySound's.
SteadyAlone MeasureSteadyAlone(Report& report, ByteView click, const OutputRecorder& recorder,
                               const LoggingServer& server) {
    SystemPlayer system{click};
    const auto run =
        UnderLoad(report, [&] { return PlaySteadyAlone(system, recorder, kClicksOverSteady); });
    const ServerLog log = server.Read();
    CauseLedger ledger = LedgerOf(run, log);
    const Sound sound = SteadySound(log, run.played, recorder, false);
    SteadyAlone alone{Judge(run.played, recorder, ledger, sound), {}};
    alone.leftOut = alone.heard.tones.LeftOutText(ledger, sound);
    report.Require(
        alone.heard.tones.countedMs + alone.heard.tones.leftOutMs < alone.heard.measuredMs,
        "PlaySound's looping sound is heard");
    return alone;
}

// Clicks over the mixer's steady sound, each ended between two clicks where that is given.
void MeasureOverSteady(Report& report, const std::string& row, MixerPlayer& mixer,
                       const SteadyAlone& theirs, const OutputRecorder& recorder,
                       const LoggingServer& server, std::optional<Ending> ending) {
    const OutputStatistics before = mixer.Statistics();
    const auto run = UnderLoad(
        report, [&] { return PlayOverSteady(mixer, recorder, kClicksOverSteady, ending); });
    const OutputStatistics after = mixer.Statistics();

    const ServerLog log = server.Read();
    CauseLedger ledger = LedgerOf(run, log);
    const Sound sound = SteadySound(log, run.played, recorder, after.underruns > before.underruns);
    const SteadyOutcome steady = Judge(run.played, recorder, ledger, sound);
    report.Require(steady.tones.countedMs + steady.tones.leftOutMs < steady.measuredMs,
                   "the mixer's looping sound is heard");
    report.Require(steady.clicksHeard == kClicksOverSteady,
                   "every click over the steady sound is heard");
    report.Require(steady.endedHeard == 0,
                   "a sound that is ended between its clicks is not heard after, and " +
                       std::to_string(steady.endedHeard) + " were");
    const std::string clicks =
        ending ? std::to_string(kClicksOverSteady) + " sounds of two clicks " +
                     std::to_string(ending->apart.count()) + " ms apart, each ended " +
                     std::to_string(ending->after.count()) + " ms after its start"
               : std::to_string(kClicksOverSteady) + " clicks";
    report.Row(row, steady.tones.countedMs, 0,
               "ms lost of a looping sound under " + clicks + ", with " +
                   std::to_string(run.cores) + " cores busy" + steady.tones.places + "; " +
                   std::to_string(steady.clicksHeard) + " clicks heard, " +
                   std::to_string(after.underruns - before.underruns) +
                   " underruns counted, then " + std::to_string(after.blocks) + " blocks queued, " +
                   std::to_string(after.sharedStops - before.sharedStops) +
                   " clicks ended on a device that they shared; " +
                   steady.tones.LeftOutText(ledger, sound) + "; PlaySound lost " +
                   std::to_string(theirs.heard.tones.countedMs) + " ms of the sound looping alone" +
                   theirs.heard.tones.places + ", where " + theirs.leftOut,
               steady.tones.Unmeasured(kClicksOverSteady, steady.measuredMs));
}

// With a driver of its own, so that what the plays alone taught the mixer's queue does not carry
// over.
void MeasureOverlap(Report& report, ByteView click, const ClickFinder& finder,
                    const OutputRecorder& recorder, const LoggingServer& server) {
    const SteadyAlone theirs = MeasureSteadyAlone(report, click, recorder, server);
    MixerPlayer mixer{click};
    SystemPlayer system{click};
    MeasureBeneath(report, {&mixer, &system}, finder, recorder);
    MeasureOverSteady(report, "sound.overlap.gaps", mixer, theirs, recorder, server, std::nullopt);
    MeasureOverSteady(report, "sound.stop.gaps", mixer, theirs, recorder, server, kEndedBetween);
}

// How soon each way of stopping fell silent, in milliseconds from the call to the sound's last
// sample at the output.
struct StopTimes {
    std::array<std::array<std::vector<double>, kStoppingWays>, kPlayerCount> ms;
    int unheard = 0;

    const std::vector<double>& Of(std::size_t player, Stopping way) const {
        return ms[player][static_cast<std::size_t>(way)];
    }
    // Ending and replacing alike, which PlaySound does both of.
    std::vector<double> Stopped(std::size_t player) const {
        std::vector<double> both = Of(player, Stopping::Ends);
        const std::vector<double>& replaced = Of(player, Stopping::Replaces);
        both.insert(both.end(), replaced.begin(), replaced.end());
        return both;
    }
    std::string Text(std::size_t player, Stopping way) const {
        return MsText(Median(Of(player, way)));
    }
};

StopTimes JudgeStops(const std::vector<Stop>& stops, const OutputRecorder& recorder) {
    const std::vector<std::int16_t> recording = recorder.Samples();
    StopTimes times;
    for (const Stop& stop : stops) {
        const std::optional<Seconds> silent = SilentAfter(stop, recording, recorder);
        std::vector<double>& ms = times.ms[stop.player][static_cast<std::size_t>(stop.way)];
        if (silent)
            ms.push_back(silent->count() * 1000);
        else
            ++times.unheard;
    }
    return times;
}

// How soon each player's stopped sounds were heard, in milliseconds from the call that started
// them to their first sample at the output.
struct StartTimes {
    std::array<std::vector<double>, kPlayerCount> ms;
    int unheard = 0;

    std::string Text(std::size_t player) const { return MsText(Median(ms[player])); }
    double Latest(std::size_t player) const {
        return ms[player].empty() ? 0 : std::ranges::max(ms[player]);
    }
};

StartTimes JudgeStarts(const std::vector<Stop>& stops, const OutputRecorder& recorder) {
    const std::vector<std::int16_t> recording = recorder.Samples();
    StartTimes times;
    for (const Stop& stop : stops) {
        if (const std::optional<Seconds> heard = HeardAfter(stop, recording, recorder))
            times.ms[stop.player].push_back(heard->count() * 1000);
        else
            ++times.unheard;
    }
    return times;
}

std::string StopText(const StopTimes& times) {
    return "ending " + times.Text(kMixer, Stopping::Ends) + " against " +
           times.Text(kSystem, Stopping::Ends) + ", replacing " +
           times.Text(kMixer, Stopping::Replaces) + " against " +
           times.Text(kSystem, Stopping::Replaces) + ", pausing " +
           times.Text(kMixer, Stopping::Pauses);
}

// A row of how much later one set of stops fell silent than another, on a quiet machine.
void LatenessRow(Report& report, const std::string& row, const Lateness& lateness,
                 const std::string& details) {
    report.Row(row, lateness.ms.figure, lateness.limit,
               "ms later " + details + "; drawn again from these plays, it lies between " +
                   RatioText(lateness.ms.low) + " and " + RatioText(lateness.ms.high) +
                   " ms in 98 of 100 draws",
               lateness.told
                   ? std::nullopt
                   : std::optional<std::string>{"scatters too widely to tell a tie from " +
                                                RatioText(2 * lateness.limit) + " ms later"});
}

// While another sound plays on another sample of the same driver, which begins before the first
// play and is not measured.
void MeasureStops(Report& report, ByteView click, const OutputRecorder& recorder) {
    MixerPlayer mixer{click};
    SystemPlayer system{click};
    const std::vector<std::uint8_t> beneath = BeneathImage();
    const EndingAll ending{std::array<Player*, 2>{&mixer, &system}};
    mixer.LoopBeneath(beneath);
    const StopTurns turns{recorder, mixer, system};

    turns.Run(1);
    const OutputStatistics before = mixer.Statistics();
    const std::vector<Stop> quietStops = turns.Run(kStopRounds);
    const auto busyStops = UnderLoad(report, [&] { return turns.Run(kStopRounds); });
    const OutputStatistics after = mixer.Statistics();

    const StopTimes quiet = JudgeStops(quietStops, recorder);
    const StopTimes busy = JudgeStops(busyStops.played, recorder);
    report.Require(quiet.unheard + busy.unheard == 0,
                   "every stopped sound is heard before it stops");
    const std::string rounds = std::to_string(kStopRounds);
    LatenessRow(report, "sound.stop",
                LatenessOf(quiet.Stopped(kMixer), quiet.Stopped(kSystem), kStopLimitMs),
                "than PlaySound from the call that ends or replaces a sound to its last sample at "
                "the output, as the difference of the medians of " +
                    std::to_string(2 * kStopRounds) + " plays of each, " + rounds +
                    " of each way, over another sound of the mixer's: " + StopText(quiet) +
                    "; with every core busy " + StopText(busy) + "; " +
                    std::to_string(after.sharedStops - before.sharedStops) +
                    " stopped on a device that they shared");
    LatenessRow(report, "sound.pause",
                LatenessOf(quiet.Of(kMixer, Stopping::Pauses), quiet.Of(kMixer, Stopping::Ends),
                           kStopLimitMs),
                "than the mixer's ending from the call that pauses a sound to its last sample at "
                "the output, as the difference of the medians of " +
                    rounds + " of each: pausing " + quiet.Text(kMixer, Stopping::Pauses) +
                    ", ending " + quiet.Text(kMixer, Stopping::Ends) + "; with every core busy " +
                    busy.Text(kMixer, Stopping::Pauses) + " and " +
                    busy.Text(kMixer, Stopping::Ends));
}

// Two sounds that start together on the mixer: a quiet one, and a loud one just after it, which is
// ended, replaced or paused while the quiet one plays on; and the loud one on PlaySound, from rest.
// With a driver of its own, so that its devices open for the sounds as they would at a program's
// start.
void MeasureTogether(Report& report, ByteView click, const OutputRecorder& recorder) {
    MixerPlayer mixer{click};
    SystemPlayer system{click};
    const std::vector<std::uint8_t> quiet = BeneathImage();
    const EndingAll ending{std::array<Player*, 2>{&mixer, &system}};
    const StopTurns turns{
        recorder, mixer, system, quiet, {.together = kTogetherAfter, .lead = kTogetherStop}};

    turns.Run(1);
    const OutputStatistics before = mixer.Statistics();
    const std::vector<Stop> quietStops = turns.Run(kTogetherRounds);
    const auto busyStops = UnderLoad(report, [&] { return turns.Run(kTogetherRounds); });
    const OutputStatistics after = mixer.Statistics();

    const StartTimes quietStarts = JudgeStarts(quietStops, recorder);
    const StartTimes busyStarts = JudgeStarts(busyStops.played, recorder);
    const StopTimes quietTimes = JudgeStops(quietStops, recorder);
    const StopTimes busyTimes = JudgeStops(busyStops.played, recorder);
    report.Require(
        quietStarts.unheard + busyStarts.unheard + quietTimes.unheard + busyTimes.unheard == 0,
        "every sound that starts beside another is heard");
    const double latest = std::max(quietStarts.Latest(kMixer), busyStarts.Latest(kMixer));
    report.Require(latest < kTogetherLatestMs, "no sound that starts beside another is heard " +
                                                   RatioText(kTogetherLatestMs) +
                                                   " ms late, and one was " + MsText(latest));
    const std::string after5 = std::to_string(kTogetherAfter.count()) + " ms after another";
    LatenessRow(report, "sound.together",
                LatenessOf(quietStarts.ms[kMixer], quietStarts.ms[kSystem], kStopLimitMs),
                "than PlaySound's from rest, from the call that starts a sound " + after5 +
                    " to its first sample at the output, as the difference of the medians of " +
                    std::to_string(quietStarts.ms[kMixer].size()) + " plays and " +
                    std::to_string(quietStarts.ms[kSystem].size()) + " of PlaySound's: " +
                    quietStarts.Text(kMixer) + " against " + quietStarts.Text(kSystem) +
                    "; with every core busy " + busyStarts.Text(kMixer) + " and " +
                    busyStarts.Text(kSystem) + ", the latest " + MsText(latest) + " and " +
                    MsText(std::max(quietStarts.Latest(kSystem), busyStarts.Latest(kSystem))));
    LatenessRow(report, "sound.together.stop",
                LatenessOf(quietTimes.Stopped(kMixer), quietTimes.Stopped(kSystem), kStopLimitMs),
                "than PlaySound from the call that ends or replaces a sound that started " +
                    after5 + ", " + std::to_string(kTogetherStop.count()) +
                    " ms into it while the other plays on, to its last sample at the output, as "
                    "the difference of the medians of " +
                    std::to_string(2 * kTogetherRounds) + " plays of each, " +
                    std::to_string(kTogetherRounds) + " of each way: " + StopText(quietTimes) +
                    "; with every core busy " + StopText(busyTimes) + "; " +
                    std::to_string(after.sharedStops - before.sharedStops) +
                    " stopped on a device that they shared");
}

// Pairs that start together with every core busy, where what counts is what the output lacks of the
// first, which plays on while the second is stopped. Each pair's first is on the stream that was
// open before its second started and stayed open to the end of the part that was judged.
void MeasurePairs(Report& report, ByteView click, const OutputRecorder& recorder,
                  const LoggingServer& server) {
    MixerPlayer mixer{click};
    const Ending ending{.apart = kTogetherStop + std::chrono::milliseconds{50},
                        .after = kTogetherStop};
    const OutputStatistics before = mixer.Statistics();
    const auto pairs = UnderLoad(report, [&] {
        return PlayPairs(mixer, recorder, kPairsOverSteady, kTogetherAfter, ending);
    });
    const OutputStatistics after = mixer.Statistics();

    const ServerLog log = server.Read();
    CauseLedger ledger = LedgerOf(pairs, log);
    SteadyOutcome steady;
    Sound all;
    for (std::size_t i = 0; i < pairs.played.size(); ++i) {
        const PairRun& pair = pairs.played[i];
        const Moment to = recorder.ArrivalOf(pair.run.to);
        const Sound sound{StreamsWhere(log,
                                       [&](const ServerStream& stream) {
                                           return stream.created < pair.second &&
                                                  (!stream.freed || *stream.freed > to);
                                       }),
                          pair.ranDry};
        all.streams.insert(all.streams.end(), sound.streams.begin(), sound.streams.end());
        const SteadyOutcome outcome =
            Judge(pair.run, recorder, ledger, sound, " into pair " + std::to_string(i + 1));
        steady.tones.Merge(outcome.tones);
        steady.measuredMs += outcome.measuredMs;
        steady.clicksHeard += outcome.clicksHeard;
        steady.endedHeard += outcome.endedHeard;
    }
    report.Require(steady.tones.countedMs + steady.tones.leftOutMs < steady.measuredMs,
                   "the first sound of each pair is heard");
    report.Require(steady.clicksHeard == kPairsOverSteady,
                   "the second sound of every pair is heard");
    report.Require(steady.endedHeard == 0,
                   "a second sound that is stopped between its clicks is not heard after, and " +
                       std::to_string(steady.endedHeard) + " were");
    report.Row("sound.together.gaps", steady.tones.countedMs, 0,
               "ms lost of " + std::to_string(steady.measuredMs / 1000) + " s of " +
                   std::to_string(kPairsOverSteady) +
                   " sounds that each play on while another that started " +
                   std::to_string(kTogetherAfter.count()) +
                   " ms after is ended, replaced or "
                   "paused in turn " +
                   std::to_string(ending.after.count()) + " ms into it, with " +
                   std::to_string(pairs.cores) + " cores busy" + steady.tones.places + "; " +
                   std::to_string(after.underruns - before.underruns) +
                   " underruns counted, then " + std::to_string(after.blocks) + " blocks queued, " +
                   std::to_string(after.sharedStops - before.sharedStops) +
                   " stopped on a device that they shared; " +
                   steady.tones.LeftOutText(ledger, all),
               steady.tones.Unmeasured(kPairsOverSteady, steady.measuredMs));
}

// The tones looping alone for minutes on a quiet machine, on each player in turn, each opened
// afresh: the mixer's driver in the catalog's format, PlaySound's from the tones' own, both at the
// catalog's rate. Nothing of what is lost is left out.
void MeasureLong(Report& report, ByteView click, const OutputRecorder& recorder) {
    std::array<SteadyOutcome, kPlayerCount> heard;
    PcmFormat device;
    {
        MixerPlayer mixer{click};
        device = mixer.Statistics().format;
        CauseLedger none;
        heard[kMixer] = Judge(PlaySteadyFor(mixer, recorder, kLongPlay), recorder, none, Sound{});
    }
    {
        SystemPlayer system{click};
        CauseLedger none;
        heard[kSystem] = Judge(PlaySteadyFor(system, recorder, kLongPlay), recorder, none, Sound{});
    }
    for (const SteadyOutcome& outcome : heard)
        report.Require(outcome.tones.countedMs < outcome.measuredMs,
                       "a long looping sound is heard");
    const LossTally& ours = heard[kMixer].tones;
    const LossTally& theirs = heard[kSystem].tones;
    report.Row("sound.long.gaps", ours.countedMs, 0,
               "ms lost of " + std::to_string(heard[kMixer].measuredMs / 1000) +
                   " s of a sound of " + std::to_string(kRecordingRate) +
                   " samples a second looping on the mixer, on a quiet machine, whose device "
                   "plays " +
                   std::to_string(device.bits) + " bits at " + std::to_string(device.rate) +
                   ", in " + std::to_string(ours.losses) + " gaps" + ours.places +
                   "; PlaySound lost " + std::to_string(theirs.countedMs) + " ms of the same, in " +
                   std::to_string(theirs.losses) + " gaps, the longest " +
                   std::to_string(theirs.longestMs) + " ms");
}

}  // namespace

int main() {
    Report report;
    try {
        const RegistrySave save;
        const std::vector<std::uint8_t> click = LoadClick();
        const ClickFinder finder{LevelsOf(click, kRecordingRate), kRecordingRate};
        const OutputRecorder recorder;
        const LoggingServer server;
        if (!server.Kept())
            report.Note("the sound server kept no log, so no loss is put down to its streams");
        MeasureAlone(report, click, finder, recorder, server, save);
        MeasureOverlap(report, click, finder, recorder, server);
        MeasureStops(report, click, recorder);
        MeasureTogether(report, click, recorder);
        MeasurePairs(report, click, recorder, server);
        MeasureLong(report, click, recorder);
        report.Require(recorder.LostOnTheWay() < Seconds{0.005},
                       "the recording loses nothing on its way, and it lost " +
                           TimeText(recorder.LostOnTheWay()));
    } catch (const std::exception& error) {
        report.Require(false, error.what());
    }
    return report.ExitCode();
}
