#include "bench/sound/host_holds.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;

// The watcher looks every 10 ms, and the machine counts a core's stolen time at the core's next
// tick: a hold ended up to this long before the watcher saw it.
constexpr std::chrono::milliseconds kSeenWithin{20};

// The sound already on its way to the output when a hold begins plays on, and the recording lags
// the output: what a hold made the output lack arrives at the recorder up to so long after it.
constexpr std::chrono::milliseconds kOnItsWay{500};

// The host's time is placed on this program's clock by asking for it once, which takes a few
// milliseconds.
constexpr std::chrono::milliseconds kHostTimeError{50};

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

std::vector<Hold> ParseHolds(std::string_view lines, Clock::time_point epoch) {
    std::vector<Hold> holds;
    while (!lines.empty()) {
        const std::size_t end = lines.find('\n');
        if (end == std::string_view::npos)
            break;  // still being written
        const std::vector<std::string_view> words = Words(lines.substr(0, end));
        lines.remove_prefix(end + 1);
        double seconds = 0;
        int hundredths = 0;
        if (words.size() != 3 || !Parse(words[0], seconds) || !Parse(words[2], hundredths) ||
            hundredths <= 0)
            continue;
        const auto seen = epoch + std::chrono::duration_cast<Clock::duration>(
                                      std::chrono::duration<double>{seconds});
        const std::chrono::milliseconds length{10 * hundredths};
        holds.push_back({seen - length - kSeenWithin, seen, length});
    }
    return holds;
}

bool HeldAround(const std::vector<Hold>& holds, Clock::time_point from, Clock::time_point to) {
    from -= kOnItsWay;
    to += kHostTimeError;
    return std::ranges::any_of(holds,
                               [&](const Hold& hold) { return hold.from < to && hold.to > from; });
}

HoldExcuses::HoldExcuses(std::vector<Hold> holds) : m_holds(std::move(holds)) {
    for (const Hold& hold : m_holds)
        m_left.push_back(hold.length);
}

std::size_t HoldExcuses::Count(HoldCause cause) const {
    return static_cast<std::size_t>(std::ranges::count(m_holds, cause, &Hold::cause));
}

Excused HoldExcuses::Excuse(Clock::time_point began, int lostMs) {
    Excused excused;
    int left = lostMs;
    for (std::size_t i = 0; i < m_holds.size() && left > 0; ++i) {
        const Hold& hold = m_holds[i];
        if (began < hold.from - kHostTimeError || began > hold.to + kOnItsWay + kHostTimeError)
            continue;
        const int share = std::min(left, static_cast<int>(m_left[i].count()));
        m_left[i] -= std::chrono::milliseconds{share};
        left -= share;
        (hold.cause == HoldCause::kHost ? excused.hostMs : excused.serverMs) += share;
    }
    return excused;
}
