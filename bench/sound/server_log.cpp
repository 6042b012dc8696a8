#include "bench/sound/server_log.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// A stream that Wine ends runs empty a few milliseconds before it is freed, some 15 ms after, even
// on a busy machine. One that plays on is freed long after: at the earliest when its device rests.
constexpr milliseconds kEnding{100};

// The log gives its times to the millisecond.
constexpr milliseconds kResolution{1};

struct Line {
    milliseconds at;
    std::string_view text;
};

// "(   1.743|   0.757) D: [null-sink] protocol-native.c: Implicit underrun of 'audio stream #1'"
std::optional<Line> ParseLine(std::string_view line) {
    if (!line.starts_with('('))
        return std::nullopt;
    const std::size_t bar = line.find('|');
    const std::size_t close = line.find(')');
    if (bar == std::string_view::npos || close == std::string_view::npos || close < bar)
        return std::nullopt;
    std::string_view number = line.substr(1, bar - 1);
    number.remove_prefix(std::min(number.find_first_not_of(' '), number.size()));
    double seconds = 0;
    const char* const last = number.data() + number.size();
    const auto [end, error] = std::from_chars(number.data(), last, seconds);
    if (error != std::errc{} || end != last)
        return std::nullopt;
    return Line{milliseconds{std::llround(seconds * 1000)}, line.substr(close + 1)};
}

std::vector<Line> ParseLines(std::string_view log) {
    std::vector<Line> lines;
    while (!log.empty()) {
        const std::size_t end = log.find('\n');
        if (end == std::string_view::npos)
            break;  // still being written
        if (const std::optional<Line> line = ParseLine(log.substr(0, end)))
            lines.push_back(*line);
        log.remove_prefix(end + 1);
    }
    return lines;
}

// What follows the opening up to the closing mark.
std::optional<std::string_view> After(std::string_view text, std::string_view opening,
                                      char closing) {
    const std::size_t at = text.find(opening);
    if (at == std::string_view::npos)
        return std::nullopt;
    const std::string_view rest = text.substr(at + opening.size());
    const std::size_t end = rest.find(closing);
    if (end == std::string_view::npos)
        return std::nullopt;
    return rest.substr(0, end);
}

// The most that the server renders ahead of a stream: what it received as the latency of any, which
// comes on top of the time that the stream was empty, since the server could not take back what it
// had rendered without it.
milliseconds RenderedAhead(const std::vector<Line>& lines) {
    double most = 0;
    for (const Line& line : lines) {
        const std::optional<std::string_view> number = After(line.text, "Received latency=", ' ');
        double ms = 0;
        if (number &&
            std::from_chars(number->data(), number->data() + number->size(), ms).ec == std::errc{})
            most = std::max(most, ms);
    }
    return milliseconds{static_cast<long long>(std::ceil(most))};
}

bool GotMore(const Line& line) {
    return line.text.find("end of underrun") != std::string_view::npos;
}

}  // namespace

std::optional<milliseconds> ClientFreedAt(std::string_view log, std::string_view client) {
    const std::string quoted = '"' + std::string{client} + '"';
    for (const Line& line : ParseLines(log)) {
        if (line.text.find("client.c: Freed ") != std::string_view::npos &&
            line.text.ends_with(quoted))
            return line.at;
    }
    return std::nullopt;
}

std::vector<Hold> ParseRunDries(std::string_view log, Clock::time_point epoch,
                                milliseconds uncertainty) {
    const std::vector<Line> lines = ParseLines(log);
    std::map<std::string_view, milliseconds> freed;
    for (const Line& line : lines) {
        // "Freeing input 2 "audio stream #1"", the line's only name in quotes
        if (line.text.find("Freeing input ") == std::string_view::npos)
            continue;
        if (const auto name = After(line.text, "\"", '"'))
            freed[*name] = line.at;
    }
    const milliseconds ahead = RenderedAhead(lines);

    std::vector<Hold> dries;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::optional<std::string_view> stream =
            After(lines[i].text, "Implicit underrun of '", '\'');
        if (!stream)
            continue;
        // The next stream to get more may be another: then this one was empty longer, not less.
        const auto more =
            std::find_if(lines.begin() + static_cast<std::ptrdiff_t>(i) + 1, lines.end(), GotMore);
        if (more == lines.end())
            continue;
        const auto end = freed.find(*stream);
        if (end != freed.end() && end->second >= lines[i].at && end->second - more->at < kEnding)
            continue;
        dries.push_back({epoch + lines[i].at - ahead - uncertainty, epoch + more->at + uncertainty,
                         more->at - lines[i].at + ahead + kResolution, HoldCause::kServer});
    }
    return dries;
}
