// What a row of lost sound counts, and what it leaves out because something below the players took
// the sound away, out of their reach.
//
// Two things do so on a busy machine. The host of the virtual machine takes a core away from every
// program of the machine for a while, and whatever plays sound on that core then falls silent,
// whoever gave it the sound. And Wine's thread that feeds the sound server may come later than the
// little that Wine keeps there: the server finds the stream empty and plays nothing of it until
// more comes, although the player's device still holds blocks. What the output lacks then says
// nothing of the player, as far as the cause's own length reaches; whatever is lost beyond that
// counts. So:
//  - The host's time on any core may have held any sound, and the cores' spans are one.
//  - A spell of the server's held the one stream that it found empty, and so only the sound that
//    this stream carried.
//  - Causes that overlap leave out, together, no more than the time that they cover, and each
//    millisecond of a cause leaves out one millisecond of loss at most, of whichever loss takes it
//    first.
//  - A loss that reaches the end of what was measured, and after which the sound was not heard
//    again while it played on past that, counts whole: it may never have come back.
//  - A row that leaves out more than a tenth of the plays or the time that a cause could have
//    touched is no measurement.
#pragma once

#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "bench/support/measure.h"

enum class CauseKind {
    kHost,    // held a core of the machine
    kServer,  // found a stream that was playing empty
};

// Something that took sound away below the players, over a span of time.
struct Cause {
    CauseKind kind = CauseKind::kHost;
    Moment from;  // when it began to take sound, as placed on this program's clock
    Moment to;    // when it stopped
    std::chrono::milliseconds error{};  // how far either end may lie from where it is placed
    // What the output lacked because of it begins to arrive at the recorder so long after it
    // stopped at most: the sound that was on its way then plays on first.
    std::chrono::milliseconds reach{};
    int stream = 0;  // of the server's: the number of the stream that it found empty
};

// Whose sound was lost: which of the server's streams carried it, and whether the player's own
// device ran dry meanwhile. Then the stream lacked what the player had not given it, and the
// server's finding it empty explains nothing.
struct Sound {
    std::vector<int> streams;
    bool deviceRanDry = false;

    // The host's causes touch every sound.
    bool TouchedBy(const Cause& cause) const;
};

// Whether a cause may have made what the output lacked of the sound, from one moment of its
// arrival to the other.
bool MayHaveTouched(const Cause& cause, const Sound& sound, Moment from, Moment to);
bool AnyMayHaveTouched(std::span<const Cause> causes, const Sound& sound, Moment from, Moment to);

// What the causes left out of one loss, in milliseconds, by cause.
struct Excused {
    int hostMs = 0;
    int serverMs = 0;

    int Total() const { return hostMs + serverMs; }
};

// The causes of a span of time, and how much of each has left out a loss already.
class CauseLedger {
public:
    // In any order.
    explicit CauseLedger(std::vector<Cause> causes = {});

    const std::vector<Cause>& Causes() const { return m_causes; }

    // How many spans of the kind there were that could have touched the sound, where those that
    // overlap are one.
    std::size_t Spans(CauseKind kind, const Sound& sound) const;

    // Leaves out of a loss of the sound, which began to arrive at the moment, as much as the
    // causes that may have made it have left of their time.
    Excused Take(Moment began, int lostMs, const Sound& sound);

private:
    using Span = std::pair<Moment, Moment>;

    std::vector<Span> Covered(CauseKind kind, const Sound& sound,
                              std::optional<Moment> began = std::nullopt) const;
    int TakeFrom(const std::vector<Span>& covered, int ms);

    std::vector<Cause> m_causes;
    std::vector<Span> m_spent;  // of the causes' time, what has left out a loss already
};

// What a row counts of the sound that the output lacked, and what it left out.
struct LossTally {
    int countedMs = 0;
    int leftOutMs = 0;
    int leftOutPlaces = 0;  // the losses any of which was left out
    int losses = 0;
    int longestMs = 0;
    std::string places;  // where each loss was, as ", 12 ms from ..."

    // A loss of the sound that began to arrive at the moment; one that reaches the end of what was
    // measured, not heard again after, counts whole. Says where it was, what of it was left out for
    // which cause, and for one counted whole, which causes came meanwhile.
    void Add(CauseLedger& ledger, Moment began, int lostMs, bool reachesEnd, const Sound& sound,
             const std::string& where);

    // Takes in what another tally counted, after its own.
    void Merge(const LossTally& other);

    // What the causes of the sound were and what was left out, for a row's details, of whose
    // sound where that is given.
    std::string LeftOutText(const CauseLedger& ledger, const Sound& sound,
                            const std::string& whose = {}) const;

    // Why the row measures nothing, where it left out more than a tenth of the places that a cause
    // could have touched, plays or losses, or of the milliseconds that those lasted.
    std::optional<std::string> Unmeasured(int placesTouchable, int msTouchable) const;
};

// Whether more than a tenth of a whole was left out.
constexpr bool BeyondATenth(int part, int whole) {
    return 10 * part > whole;
}
