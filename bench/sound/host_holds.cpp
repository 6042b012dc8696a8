#include "bench/sound/host_holds.h"

#include <algorithm>
#include <charconv>

#include "bench/sound/whole_lines.h"

namespace {

using Clock = std::chrono::steady_clock;

// The watcher looks every 10 ms, and the machine counts a core's stolen time at the core's next
// tick: a hold ended up to this long before the watcher saw it.
constexpr std::chrono::milliseconds kSeenWithin{20};

// The sound already on its way to the output when a hold begins plays on, and the recording lags
// the output: what a hold made the output lack arrives at the recorder up to so long after it.
constexpr std::chrono::milliseconds kOnItsWay{500};

// The whole word is the number.
template <typename Number>
bool Parse(std::string_view word, Number& value) {
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc{} && end == word.data() + word.size();
}

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    while (!line.empty()) {
        const std::size_t start = line.find_first_not_of(' ');
        if (start == std::string_view::npos)
            break;
        line.remove_prefix(start);
        const std::size_t end = std::min(line.find(' '), line.size());
        words.push_back(line.substr(0, end));
        line.remove_prefix(end);
    }
    return words;
}

}  // namespace

std::vector<Cause> ParseHolds(std::string_view lines, const HostClock& clock) {
    std::vector<Cause> holds;
    for (const std::string_view line : WholeLines(lines)) {
        const std::vector<std::string_view> words = Words(line);
        double seconds = 0;
        int hundredths = 0;
        if (words.size() != 3 || !Parse(words[0], seconds) || !Parse(words[2], hundredths) ||
            hundredths <= 0)
            continue;
        const auto seen = clock.epoch + std::chrono::duration_cast<Clock::duration>(
                                            std::chrono::duration<double>{seconds});
        const std::chrono::milliseconds length{10 * hundredths};
        holds.push_back({.kind = CauseKind::kHost,
                         .from = seen - length,
                         .to = seen,
                         .error = kSeenWithin + clock.error,
                         .reach = kOnItsWay});
    }
    return holds;
}
