// The catalog's click as its user hears it: played by the audio library's mixer and by Windows' own
// PlaySound in turn, recorded at the output of the sound server and compared with its own samples.
// Each play waits until the one before has been heard to its end, as a user's clicks would.
//
// First on a quiet machine, where what counts is how soon the click is heard after the call that
// starts it. Then with a busy loop on every core, where what counts is what the output lacks of it.
#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "bench/sound/busy_cores.h"
#include "bench/sound/click_finder.h"
#include "bench/sound/output_recorder.h"
#include "bench/support/report.h"
#include "catalog/page/layout.h"
#include "platform/audio/audio.h"
#include "platform/audio/output_statistics.h"
#include "platform/formats/byte_reader.h"
#include "platform/win32/handles.h"
#include "toolkit/core/resource_types.h"

namespace {

constexpr int kQuietPlays = 50;  // of each player
constexpr int kBusyPlays = 100;

// As the catalog opens its output.
constexpr PcmFormat kOutputFormat{.bits = 8, .rate = 22'050, .channels = 1};

// The click has been heard to its end once the output has been silent for so long after it.
constexpr Seconds kSilenceAfter{0.25};
constexpr std::chrono::seconds kPatience{10};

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

// On the 16-bit scale.
std::vector<int> LevelsOf(ByteView image) {
    const auto wav = ReadWav(image);
    if (!wav || wav->format.channels != 1 || wav->format.rate != OutputRecorder::kRate)
        throw std::runtime_error{"the click is not mono at the recording's rate"};
    std::vector<int> levels;
    for (ByteReader reader{wav->samples}; reader.Remaining() > 0;)
        levels.push_back(wav->format.bits == 8 ? (reader.U8() - 128) * 256 : reader.I16());
    return levels;
}

class Player {
public:
    virtual ~Player() = default;

    // Returns the moment of the call that starts the click.
    virtual Moment Play() = 0;
    virtual bool Done() const { return true; }
};

// With the catalog's preferences, and at the full volume that PlaySound plays at.
class MixerPlayer final : public Player, Pinned {
public:
    explicit MixerPlayer(ByteView image) : m_image(image) {
        AIL_startup();
        AIL_set_preference(AudioPreference::SamplesPerDriver, 32);
        AIL_set_preference(AudioPreference::UrgentMixing, 1);
        AIL_set_preference(AudioPreference::MaxBlockBytes, 2048);
        m_driver.reset(AIL_waveOutOpen(WAVE_MAPPER, kOutputFormat));
        m_sample = m_driver ? AIL_allocate_sample_handle(m_driver.get()) : nullptr;
        if (!m_sample)
            throw std::runtime_error{"the mixer has no device"};
    }
    ~MixerPlayer() override {
        m_driver.reset();
        AIL_shutdown();
    }

    Moment Play() override {
        AIL_init_sample(m_sample);
        if (!AIL_set_sample_file(m_sample, m_image))
            throw std::runtime_error{"the mixer refuses the click"};
        AIL_set_sample_volume(m_sample, kMaxSampleVolume);
        const Moment call = std::chrono::steady_clock::now();
        AIL_start_sample(m_sample);
        return call;
    }

    bool Done() const override { return AIL_sample_status(m_sample) == SampleStatus::Done; }

    OutputStatistics Statistics() const { return GetOutputStatistics(m_driver.get()); }

private:
    ByteView m_image;
    Unique<AudioDriver*, AIL_waveOutClose> m_driver;
    AudioSample* m_sample = nullptr;
};

class SystemPlayer final : public Player {
public:
    explicit SystemPlayer(ByteView image) : m_image(image) {}
    ~SystemPlayer() override { PlaySoundA(nullptr, nullptr, 0); }

    Moment Play() override {
        const Moment call = std::chrono::steady_clock::now();
        if (!PlaySoundA(reinterpret_cast<LPCSTR>(m_image.data()), nullptr,
                        SND_MEMORY | SND_ASYNC | SND_NODEFAULT))
            throw std::runtime_error{"PlaySound refuses the click"};
        return call;
    }

private:
    ByteView m_image;
};

enum PlayerIndex : std::size_t { kMixer, kSystem, kPlayerCount };

struct Play {
    std::size_t player;
    std::size_t from;  // the length of the recording just before the call: the click comes later
    Moment call;
};

// The players take turns, so that each meets the same moments of the machine.
class Session {
public:
    Session(const OutputRecorder& recorder, std::array<Player*, kPlayerCount> players)
        : m_recorder(recorder), m_players(players) {}

    std::vector<Play> Run(int playsEach) const {
        std::vector<Play> plays;
        for (int round = 0; round < playsEach; ++round) {
            for (std::size_t player = 0; player < kPlayerCount; ++player) {
                const std::size_t from = m_recorder.Length();
                plays.push_back({player, from, m_players[player]->Play()});
                AwaitEnd(*m_players[player], from);
            }
        }
        return plays;
    }

private:
    // Until the click has sounded and the output has been silent since; or, for a click that does
    // not sound, for as long as a user would wait.
    void AwaitEnd(const Player& player, std::size_t from) const {
        const auto silence =
            static_cast<std::ptrdiff_t>(kSilenceAfter.count() * OutputRecorder::kRate);
        const Moment deadline = std::chrono::steady_clock::now() + kPatience;
        bool sounded = false;
        while (std::chrono::steady_clock::now() < deadline) {
            Sleep(10);
            const std::vector<std::int16_t> heard = m_recorder.Samples(from);
            sounded = sounded || std::ranges::any_of(heard, [](std::int16_t level) {
                          return std::abs(level) >= kOnsetLevel;
                      });
            const bool silent =
                std::ssize(heard) >= silence &&
                std::all_of(heard.end() - silence, heard.end(),
                            [](std::int16_t level) { return std::abs(level) <= kSilenceLevel; });
            if (sounded && silent && player.Done())
                return;
        }
    }

    const OutputRecorder& m_recorder;
    std::array<Player*, kPlayerCount> m_players;
};

// What each player made of its plays.
struct Outcome {
    std::vector<double> latenciesMs;  // of the plays that were heard at all
    int lostMs = 0;
    int unheard = 0;

    double MedianLatencyMs() const {
        std::vector<double> sorted = latenciesMs;
        std::ranges::sort(sorted);
        return sorted.empty() ? 0 : sorted[sorted.size() / 2];
    }
};

std::array<Outcome, kPlayerCount> Judge(const std::vector<Play>& plays,
                                        const OutputRecorder& recorder, const ClickFinder& finder) {
    const std::vector<std::int16_t> recording = recorder.Samples();
    std::array<Outcome, kPlayerCount> outcomes;
    for (const auto& [player, from, call] : plays) {
        const HeardClick heard = finder.Find(recording, from);
        Outcome& outcome = outcomes[player];
        outcome.lostMs += heard.lostMs;
        if (heard.start) {
            const Seconds latency = recorder.ArrivalOf(*heard.start) - call;
            outcome.latenciesMs.push_back(latency.count() * 1000);
        } else {
            ++outcome.unheard;
        }
    }
    return outcomes;
}

std::string MsText(double ms) {
    return RatioText(ms) + " ms";
}

}  // namespace

int main() {
    Report report;
    try {
        const std::vector<std::uint8_t> image = LoadClick();
        const ClickFinder finder{LevelsOf(image), OutputRecorder::kRate};
        OutputRecorder recorder;
        MixerPlayer mixer{image};
        SystemPlayer system{image};
        const Session session{recorder, {&mixer, &system}};

        // The first play of each opens what the others find open, and is not counted.
        session.Run(1);
        const std::vector<Play> quietPlays = session.Run(kQuietPlays);
        const OutputStatistics before = mixer.Statistics();
        std::vector<Play> busyPlays;
        unsigned cores = 0;
        {
            const BusyCores load;
            cores = load.Count();
            busyPlays = session.Run(kBusyPlays);
            report.Require(load.Running(), "the cores are busy to the end");
        }
        const OutputStatistics after = mixer.Statistics();

        const auto quiet = Judge(quietPlays, recorder, finder);
        const auto busy = Judge(busyPlays, recorder, finder);
        for (const auto& outcomes : {quiet, busy}) {
            for (const Outcome& outcome : outcomes)
                report.Require(outcome.unheard == 0, "every click is heard");
        }
        report.Require(recorder.LostOnTheWay() < Seconds{0.005},
                       "the recording loses nothing on its way, and it lost " +
                           TimeText(recorder.LostOnTheWay()));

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
                " underruns counted, then " + std::to_string(after.blocks) +
                " blocks queued; PlaySound lost " + std::to_string(busy[kSystem].lostMs) + " ms");
    } catch (const std::exception& error) {
        report.Require(false, error.what());
    }
    return report.ExitCode();
}
