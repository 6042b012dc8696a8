#include "bench/sound/stops.h"

#include <algorithm>
#include <stdexcept>

#include "bench/sound/click_finder.h"
#include "bench/sound/two_tones.h"
#include "bench/sound/wav_file.h"

namespace {

// Far above the onset level, while the quiet sounds lie below it even together.
constexpr double kToneLevel = 6000;
constexpr double kSuccessorLevel = kBeneathClickLevel / 2;
static_assert(TwoTones{kBeneathClickLevel, kRecordingRate}.Peak() +
                  TwoTones{kSuccessorLevel, kRecordingRate}.Peak() <
              kOnsetLevel);

// The tone would play on for far longer than until it is stopped.
constexpr std::size_t kToneLength = kRecordingRate;
constexpr std::size_t kSuccessorLength = kRecordingRate / 10;

// The tone has fallen silent once the output has been quiet for so long after the call.
constexpr Seconds kQuietAfter{0.15};

// A tone that had fallen silent before the call is looked for in what had arrived so long before
// it.
constexpr std::size_t kLookBack = kRecordingRate / 10;

// After the sounds that start together have ended, the devices that opened for them have time to
// rest, as between a user's clicks.
constexpr std::chrono::milliseconds kRestAfterTogether{300};

}  // namespace

StopTurns::StopTurns(const OutputRecorder& recorder, MixerPlayer& mixer, SystemPlayer& system,
                     ByteView quiet, StopPlan plan)
    : m_recorder(recorder),
      m_mixer(mixer),
      m_system(system),
      m_quiet(quiet),
      m_plan(plan),
      m_tone(WavFileOf(TwoTones{kToneLevel, kRecordingRate}.Samples(kToneLength), kRecordingRate)),
      m_successor(WavFileOf(TwoTones{kSuccessorLevel, kRecordingRate}.Samples(kSuccessorLength),
                            kRecordingRate)) {}

std::vector<Stop> StopTurns::Run(int rounds) const {
    std::vector<Stop> stops;
    for (int round = 0; round < rounds; ++round) {
        for (const Stopping way : {Stopping::Ends, Stopping::Replaces, Stopping::Pauses})
            stops.push_back(Play(kMixer, way));
        for (const Stopping way : {Stopping::Ends, Stopping::Replaces})
            stops.push_back(Play(kSystem, way));
    }
    return stops;
}

Stop StopTurns::Play(std::size_t player, Stopping way) const {
    const bool together = player == kMixer && m_plan.together;
    if (together)
        SleepUntil(m_mixer.PlayBeneath(m_quiet) + *m_plan.together);
    Stop stop{.player = player, .way = way, .startFrom = m_recorder.Length()};
    stop.start = player == kMixer ? m_mixer.PlayClick(m_tone) : m_system.PlayImage(m_tone);
    SleepUntil(stop.start + m_plan.lead);
    stop.from = m_recorder.Length();
    if (player == kSystem)
        stop.call = way == Stopping::Ends ? m_system.End() : m_system.PlayImage(m_successor);
    else if (way == Stopping::Ends)
        stop.call = m_mixer.EndClick();
    else if (way == Stopping::Replaces)
        stop.call = m_mixer.ReplaceClick(m_successor);
    else
        stop.call = m_mixer.PauseClick();
    // And until what replaced the tone has ended.
    if (!m_recorder.AwaitQuiet(stop.from, {.lasting = kQuietAfter,
                                           .level = kOnsetLevel - 1,
                                           .afterLoud = false,
                                           .done = [&] { return !m_mixer.ClickPlays(); }}))
        throw std::runtime_error{"a stopped sound does not fall silent"};
    stop.to = m_recorder.Length();
    if (player == kMixer)
        m_mixer.EndClick();
    if (together) {
        m_mixer.EndAll();
        Sleep(static_cast<DWORD>(kRestAfterTogether.count()));
    }
    return stop;
}

std::optional<Seconds> HeardAfter(const Stop& stop, std::span<const std::int16_t> recording,
                                  const OutputRecorder& recorder) {
    const auto after = recording.subspan(std::min(stop.startFrom, recording.size()));
    const auto first = std::ranges::find_if(after, IsLoud);
    if (first == after.end())
        return std::nullopt;
    const std::size_t position = stop.startFrom + static_cast<std::size_t>(first - after.begin());
    return recorder.ArrivalOf(position) - stop.start;
}

std::optional<Seconds> SilentAfter(const Stop& stop, std::span<const std::int16_t> recording,
                                   const OutputRecorder& recorder) {
    const std::size_t end = std::min(stop.to, recording.size());
    const std::size_t begin = std::min(stop.from - std::min(stop.from, kLookBack), end);
    const auto around = recording.subspan(begin, end - begin);
    const auto last = std::find_if(around.rbegin(), around.rend(), IsLoud);
    if (last == around.rend())
        return std::nullopt;
    const std::size_t position = begin + static_cast<std::size_t>(around.rend() - last) - 1;
    return recorder.ArrivalOf(position) - stop.call;
}
