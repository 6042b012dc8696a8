#include "bench/sound/left_out.h"

#include <gmock/gmock.h>

namespace {

using std::chrono::milliseconds;

const Moment kEpoch = Moment{} + std::chrono::hours{1};

Moment At(int ms) {
    return kEpoch + milliseconds{ms};
}

// As the host's watcher and the sound server's log give them.
Cause Host(int fromMs, int toMs) {
    return {.kind = CauseKind::kHost,
            .from = At(fromMs),
            .to = At(toMs),
            .error = milliseconds{30},
            .reach = milliseconds{500}};
}

Cause Server(int fromMs, int toMs, int stream) {
    return {.kind = CauseKind::kServer,
            .from = At(fromMs),
            .to = At(toMs),
            .error = milliseconds{3},
            .reach = milliseconds{30},
            .stream = stream};
}

struct Loss {
    int atMs;
    int ms;
    bool reachesEnd = false;
};

const Sound kStreamSeven{{7}};

}  // namespace

// Each case: the causes, the losses of the sound in order, and what is left out of each.
TEST(LeftOut, LeavesOutOfEachLossNoMoreThanItsCausesLasted) {
    const struct {
        const char* what;
        std::vector<Cause> causes;
        Sound sound;
        std::vector<Loss> losses;
        std::vector<int> leftOut;
    } cases[] = {
        {"within a hold", {Host(1'000, 1'100)}, {}, {{1'020, 30}}, {30}},
        {"longer than the hold", {Host(1'000, 1'100)}, {}, {{1'020, 300}}, {100}},
        {"on its way when the hold ended", {Host(1'000, 1'100)}, {}, {{1'580, 30}}, {30}},
        {"beyond what was on its way", {Host(1'000, 1'100)}, {}, {{1'700, 30}}, {0}},
        {"before the hold", {Host(1'000, 1'100)}, {}, {{900, 30}}, {0}},
        {"as the host's clock may place it", {Host(1'000, 1'100)}, {}, {{975, 30}}, {30}},
        {"a loss that reaches the end", {Host(1'000, 1'100)}, {}, {{1'020, 30, true}}, {0}},
        {"two losses that share a hold",
         {Host(1'000, 1'100)},
         {},
         {{1'020, 60}, {1'300, 60}},
         {60, 40}},
        {"a hold seen on every core at once",
         std::vector<Cause>(15, Host(1'000, 1'100)),
         {},
         {{1'020, 500}},
         {100}},
        {"holds of two cores that overlap",
         {Host(1'000, 1'100), Host(1'050, 1'150)},
         {},
         {{1'020, 500}},
         {150}},
        {"holds apart", {Host(1'000, 1'100), Host(1'200, 1'250)}, {}, {{1'220, 500}}, {150}},
        {"a server's spell within a hold of the host's",
         {Host(1'000, 1'100), Server(1'040, 1'063, 7)},
         kStreamSeven,
         {{1'050, 300}},
         {100}},
        {"a server's spell that outlasts a hold",
         {Host(1'000, 1'100), Server(1'090, 1'120, 7)},
         kStreamSeven,
         {{1'095, 300}},
         {120}},
        {"a spell of the sound's own stream",
         {Server(1'000, 1'023, 7)},
         kStreamSeven,
         {{1'010, 100}},
         {23}},
        {"a spell of another stream", {Server(1'000, 1'023, 8)}, kStreamSeven, {{1'010, 100}}, {0}},
        {"a spell of a sound with no stream known",
         {Server(1'000, 1'023, 7)},
         {},
         {{1'010, 100}},
         {0}},
        {"after the spell, beyond its stream's latency",
         {Server(1'000, 1'023, 7)},
         kStreamSeven,
         {{1'100, 100}},
         {0}},
        {"after the spell, within its stream's latency",
         {Server(1'000, 1'023, 7)},
         kStreamSeven,
         {{1'045, 100}},
         {23}},
        {"a spell of a player whose device ran dry",
         {Server(1'000, 1'023, 7)},
         {{7}, true},
         {{1'010, 100}},
         {0}},
        {"a hold of a player whose device ran dry",
         {Host(1'000, 1'100)},
         {{7}, true},
         {{1'010, 100}},
         {100}},
    };
    for (const auto& [what, causes, sound, losses, leftOut] : cases) {
        SCOPED_TRACE(what);
        CauseLedger ledger{causes};
        LossTally tally;
        int lost = 0;
        int left = 0;
        for (std::size_t i = 0; i < losses.size(); ++i) {
            const int before = tally.leftOutMs;
            tally.Add(ledger, At(losses[i].atMs), losses[i].ms, losses[i].reachesEnd, sound, "");
            EXPECT_EQ(tally.leftOutMs - before, leftOut[i]) << "loss " << i;
            lost += losses[i].ms;
            left += leftOut[i];
        }
        EXPECT_EQ(tally.countedMs, lost - left);
        EXPECT_EQ(tally.leftOutPlaces, std::ranges::count_if(leftOut, [](int ms) { return ms; }));
    }
}

TEST(LeftOut, SaysWhichCauseLeftOutWhatAndCountsSpansThatOverlapOnce) {
    CauseLedger ledger{{Host(1'000, 1'100), Host(1'000, 1'100), Host(1'090, 1'120),
                        Server(1'110, 1'140, 7), Server(2'000, 2'010, 8)}};
    LossTally tally;
    tally.Add(ledger, At(1'110), 200, false, kStreamSeven, "at 1 s");
    EXPECT_EQ(tally.places,
              ", 200 ms at 1 s (120 ms of it as the host held a core) (20 ms of it as the sound "
              "server found its stream empty)");
    EXPECT_EQ(ledger.Spans(CauseKind::kHost, kStreamSeven), 1U);
    EXPECT_EQ(ledger.Spans(CauseKind::kServer, kStreamSeven), 1U);
    EXPECT_EQ(ledger.Spans(CauseKind::kServer, Sound{{7}, true}), 0U);
}

TEST(LeftOut, TellsWhetherACauseMayHaveTouchedASound) {
    const std::vector<Cause> causes{Host(1'000, 1'100), Server(3'000, 3'020, 7)};
    const struct {
        const char* what;
        int fromMs;
        int toMs;
        Sound sound;
        bool touched;
    } cases[] = {
        {"during a hold", 1'020, 1'040, {}, true},
        {"on its way when the hold ended", 1'500, 1'580, {}, true},
        {"long after it", 1'700, 1'800, {}, false},
        {"ending before it", 800, 900, {}, false},
        {"ending as the host's clock may place it", 930, 980, {}, true},
        {"during a spell of its stream", 3'010, 3'100, kStreamSeven, true},
        {"during a spell of another stream", 3'010, 3'100, Sound{{8}}, false},
    };
    for (const auto& [what, fromMs, toMs, sound, touched] : cases)
        EXPECT_EQ(AnyMayHaveTouched(causes, sound, At(fromMs), At(toMs)), touched) << what;
}

// What a cause could have touched: the places of the plays with every core busy, and their time.
TEST(LeftOut, MeasuresNothingWhereItLeftOutMoreThanATenth) {
    const struct {
        int leftOutPlaces;
        int leftOutMs;
        bool measured;
    } cases[] = {
        {0, 0, true},
        {10, 100, true},
        {11, 100, false},
        {1, 1'001, false},
    };
    for (const auto& [places, ms, measured] : cases) {
        const LossTally tally{
            .countedMs = 0, .leftOutMs = ms, .leftOutPlaces = places, .places = {}};
        const std::optional<std::string> why = tally.Unmeasured(100, 10'000);
        EXPECT_EQ(!why, measured) << places << " places, " << ms << " ms";
        if (why) {
            EXPECT_THAT(*why, testing::HasSubstr(std::to_string(ms) + " of 10000 ms, in " +
                                                 std::to_string(places) + " of 100 places"));
        }
    }
    EXPECT_FALSE(BeyondATenth(2, 20));
    EXPECT_TRUE(BeyondATenth(3, 20));
}
