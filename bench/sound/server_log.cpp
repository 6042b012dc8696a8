#include "bench/sound/server_log.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

#include "bench/sound/whole_lines.h"

namespace {

using std::chrono::milliseconds;

// A stream that Wine ends runs empty a few milliseconds before it is freed, some 15 ms after, even
// on a busy machine. One that plays on is freed long after: at the earliest when its device rests.
constexpr milliseconds kEnding{100};

// The log gives its times to the millisecond.
constexpr milliseconds kResolution{1};

// What the server renders of its output ahead of a stream, which it cannot take back once the
// stream turns out empty, is the latency that it gave the stream's output: 5 ms for Wine's. The
// stream's own latency, 30 ms for Wine's, is the most by which what the stream lacked reaches the
// recorder after the server found more of it. Neither is taken as more than these.
constexpr milliseconds kMostAhead{10};
constexpr milliseconds kMostLatency{50};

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
    for (const std::string_view text : WholeLines(log)) {
        if (const std::optional<Line> line = ParseLine(text))
            lines.push_back(*line);
    }
    return lines;
}

// What follows the opening up to the closing mark.
std::optional<std::string_view> After(std::string_view text, std::string_view opening,
                                      std::string_view closing) {
    const std::size_t at = text.find(opening);
    if (at == std::string_view::npos)
        return std::nullopt;
    const std::string_view rest = text.substr(at + opening.size());
    const std::size_t end = rest.find(closing);
    if (end == std::string_view::npos)
        return std::nullopt;
    return rest.substr(0, end);
}

template <typename Number>
std::optional<Number> NumberOf(std::optional<std::string_view> word) {
    Number value{};
    if (!word ||
        std::from_chars(word->data(), word->data() + word->size(), value).ec != std::errc{})
        return std::nullopt;
    return value;
}

// "audio stream #12": a stream of Wine's.
std::optional<int> WineStream(std::string_view name) {
    constexpr std::string_view kPrefix = "audio stream #";
    if (!name.starts_with(kPrefix))
        return std::nullopt;
    name.remove_prefix(kPrefix.size());
    const std::optional<int> number = NumberOf<int>(name);
    return number && std::to_string(*number) == name ? number : std::nullopt;
}

milliseconds Capped(std::optional<double> ms, milliseconds most) {
    return ms ? std::min(most, milliseconds{static_cast<long long>(std::ceil(*ms))}) : most;
}

// A stream of Wine's as the log tells it, in its own time.
struct Logged {
    int number = 0;
    std::string spec;
    milliseconds created{};
    std::optional<milliseconds> freed;
    milliseconds ahead = kMostAhead;
    milliseconds latency = kMostLatency;
};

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

ServerLog ParseServerLog(std::string_view log, Moment epoch, milliseconds error) {
    const std::vector<Line> lines = ParseLines(log);
    std::map<int, Logged> streams;
    Logged* latest = nullptr;  // whose latencies the lines that follow its creation give
    for (const Line& line : lines) {
        // "Created input 3 "audio stream #2" on null with sample spec s16le 1ch 22050Hz and ..."
        if (line.text.find("Created input ") != std::string_view::npos) {
            const std::optional<int> number = WineStream(After(line.text, "\"", "\"").value_or(""));
            latest = number ? &streams[*number] : nullptr;
            if (latest) {
                latest->number = *number;
                latest->spec = After(line.text, "sample spec ", " and").value_or("");
                latest->created = line.at;
            }
        } else if (line.text.find("Freeing input ") != std::string_view::npos) {
            // "Freeing input 2 "audio stream #1"", the line's only name in quotes
            const std::optional<int> number = WineStream(After(line.text, "\"", "\"").value_or(""));
            if (number && streams.contains(*number))
                streams[*number].freed = line.at;
        } else if (latest && line.text.find("Received latency=") != std::string_view::npos) {
            latest->ahead =
                Capped(NumberOf<double>(After(line.text, "Received latency=", " ")), kMostAhead);
        } else if (latest && line.text.find("Final latency ") != std::string_view::npos) {
            latest->latency =
                Capped(NumberOf<double>(After(line.text, "Final latency ", " ")), kMostLatency);
        }
    }

    ServerLog placed;
    for (const auto& [number, stream] : streams) {
        placed.streams.push_back(
            {number, stream.spec, epoch + stream.created,
             stream.freed ? std::optional{epoch + *stream.freed} : std::nullopt});
    }
    for (auto line = lines.begin(); line != lines.end(); ++line) {
        const std::optional<int> number =
            WineStream(After(line->text, "Implicit underrun of '", "'").value_or(""));
        const auto stream = number ? streams.find(*number) : streams.end();
        if (stream == streams.end())
            continue;
        // The next stream to get more may be another: then this one was empty longer, not less.
        const auto more = std::find_if(line + 1, lines.end(), GotMore);
        if (more == lines.end())
            continue;
        const std::optional<milliseconds> freed = stream->second.freed;
        if (freed && *freed >= line->at && *freed - more->at < kEnding)
            continue;
        placed.dries.push_back({.kind = CauseKind::kServer,
                                .from = epoch + line->at - stream->second.ahead,
                                .to = epoch + more->at + kResolution,
                                .error = error,
                                .reach = stream->second.latency,
                                .stream = *number});
    }
    return placed;
}

std::vector<int> StreamsWhere(const ServerLog& log,
                              const std::function<bool(const ServerStream&)>& condition) {
    std::vector<int> numbers;
    for (const ServerStream& stream : log.streams) {
        if (condition(stream))
            numbers.push_back(stream.number);
    }
    return numbers;
}
