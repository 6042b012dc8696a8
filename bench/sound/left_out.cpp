#include "bench/sound/left_out.h"

#include <algorithm>

namespace {

using Duration = Moment::duration;
using std::chrono::milliseconds;

// The spans as few as cover the same time, in order.
template <typename Span>
std::vector<Span> Merged(std::vector<Span> spans) {
    std::ranges::sort(spans);
    std::vector<Span> merged;
    for (const Span& span : spans) {
        if (span.second <= span.first)
            continue;
        if (!merged.empty() && span.first <= merged.back().second)
            merged.back().second = std::max(merged.back().second, span.second);
        else
            merged.push_back(span);
    }
    return merged;
}

// What of the merged spans the others, merged too, do not cover.
template <typename Span>
std::vector<Span> Without(const std::vector<Span>& spans, const std::vector<Span>& others) {
    std::vector<Span> left;
    auto other = others.begin();
    for (Span span : spans) {
        while (other != others.end() && other->second <= span.first)
            ++other;
        for (auto cut = other; cut != others.end() && cut->first < span.second; ++cut) {
            if (cut->first > span.first)
                left.push_back({span.first, cut->first});
            span.first = std::max(span.first, cut->second);
        }
        if (span.first < span.second)
            left.push_back(span);
    }
    return left;
}

std::string TimesText(std::size_t times) {
    return times == 1 ? "once" : std::to_string(times) + " times";
}

// A loss that reaches the end counts whole, but the causes that may have made it are named, each
// with where it began from the loss's start and how long it lasted, as placed on this clock.
std::string CausesBesideText(const CauseLedger& ledger, Moment began, int lostMs,
                             const Sound& sound) {
    const auto ms = [](Duration span) {
        return std::to_string(std::chrono::round<milliseconds>(span).count());
    };
    std::string text;
    for (const Cause& cause : ledger.Causes()) {
        if (!MayHaveTouched(cause, sound, began, began + milliseconds{lostMs}))
            continue;
        text += std::string{" (counted although "} +
                (cause.kind == CauseKind::kHost ? "the host held a core"
                                                : "the sound server found its stream empty") +
                " from " + ms(cause.from - began) + " ms for " + ms(cause.to - cause.from) + " ms)";
    }
    return text;
}

}  // namespace

bool Sound::TouchedBy(const Cause& cause) const {
    return cause.kind == CauseKind::kHost ||
           (!deviceRanDry && std::ranges::find(streams, cause.stream) != streams.end());
}

bool MayHaveTouched(const Cause& cause, const Sound& sound, Moment from, Moment to) {
    return sound.TouchedBy(cause) && from <= cause.to + cause.error + cause.reach &&
           to >= cause.from - cause.error;
}

bool AnyMayHaveTouched(std::span<const Cause> causes, const Sound& sound, Moment from, Moment to) {
    return std::ranges::any_of(
        causes, [&](const Cause& cause) { return MayHaveTouched(cause, sound, from, to); });
}

CauseLedger::CauseLedger(std::vector<Cause> causes) : m_causes(std::move(causes)) {}

std::vector<CauseLedger::Span> CauseLedger::Covered(CauseKind kind, const Sound& sound,
                                                    std::optional<Moment> began) const {
    std::vector<Span> spans;
    for (const Cause& cause : m_causes) {
        if (cause.kind == kind &&
            (began ? MayHaveTouched(cause, sound, *began, *began) : sound.TouchedBy(cause)))
            spans.push_back({cause.from, cause.to});
    }
    return Merged(std::move(spans));
}

std::size_t CauseLedger::Spans(CauseKind kind, const Sound& sound) const {
    return Covered(kind, sound).size();
}

Excused CauseLedger::Take(Moment began, int lostMs, const Sound& sound) {
    Excused excused;
    excused.hostMs = TakeFrom(Covered(CauseKind::kHost, sound, began), lostMs);
    excused.serverMs = TakeFrom(Covered(CauseKind::kServer, sound, began), lostMs - excused.hostMs);
    return excused;
}

// The earliest of what is left, whole milliseconds of it.
int CauseLedger::TakeFrom(const std::vector<Span>& covered, int ms) {
    Duration wanted = milliseconds{std::max(ms, 0)};
    std::vector<Span> taken;
    for (const Span& span : Without(covered, m_spent)) {
        if (wanted <= Duration::zero())
            break;
        const Duration share = std::min(wanted, span.second - span.first);
        taken.push_back({span.first, span.first + share});
        wanted -= share;
    }
    Duration total{};
    for (const Span& span : taken)
        total += span.second - span.first;
    const auto whole = std::chrono::floor<milliseconds>(total);
    // What falls short of a whole millisecond is left for the next loss.
    if (whole < total && !taken.empty())
        taken.back().second -= total - whole;
    m_spent.insert(m_spent.end(), taken.begin(), taken.end());
    m_spent = Merged(std::move(m_spent));
    return static_cast<int>(whole.count());
}

void LossTally::Add(CauseLedger& ledger, Moment began, int lostMs, bool reachesEnd,
                    const Sound& sound, const std::string& where) {
    const Excused excused = reachesEnd ? Excused{} : ledger.Take(began, lostMs, sound);
    countedMs += lostMs - excused.Total();
    leftOutMs += excused.Total();
    leftOutPlaces += excused.Total() > 0;
    ++losses;
    longestMs = std::max(longestMs, lostMs);
    places += ", " + std::to_string(lostMs) + " ms " + where;
    if (excused.hostMs > 0)
        places += " (" + std::to_string(excused.hostMs) + " ms of it as the host held a core)";
    if (excused.serverMs > 0)
        places += " (" + std::to_string(excused.serverMs) +
                  " ms of it as the sound server found its stream empty)";
    if (reachesEnd)
        places += CausesBesideText(ledger, began, lostMs, sound);
}

void LossTally::Merge(const LossTally& other) {
    countedMs += other.countedMs;
    leftOutMs += other.leftOutMs;
    leftOutPlaces += other.leftOutPlaces;
    losses += other.losses;
    longestMs = std::max(longestMs, other.longestMs);
    places += other.places;
}

std::string LossTally::LeftOutText(const CauseLedger& ledger, const Sound& sound,
                                   const std::string& whose) const {
    const std::size_t holds = ledger.Spans(CauseKind::kHost, sound);
    const std::size_t dries = ledger.Spans(CauseKind::kServer, sound);
    return (holds == 0 ? "the host held no core" : "the host held a core " + TimesText(holds)) +
           (dries == 0
                ? " and the sound server found no stream of this sound empty"
                : " and the sound server found a stream of this sound empty " + TimesText(dries)) +
           ", and " + std::to_string(leftOutMs) + " ms" + whose + " lost then were not counted";
}

std::optional<std::string> LossTally::Unmeasured(int placesTouchable, int msTouchable) const {
    if (!BeyondATenth(leftOutPlaces, placesTouchable) && !BeyondATenth(leftOutMs, msTouchable))
        return std::nullopt;
    return "left out more than a tenth of what a cause could have touched: " +
           std::to_string(leftOutMs) + " of " + std::to_string(msTouchable) + " ms, in " +
           std::to_string(leftOutPlaces) + " of " + std::to_string(placesTouchable) + " places";
}
