// The resource that holds the script of an actor or a director. A script offers behaviours. Each is
// a list of situations, with actions to perform and rules for moving on to another situation.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/formats/command_codes.h"
#include "platform/formats/byte_reader.h"
#include "toolkit/core/status.h"

// What a rule tests, with its parameters p1 to p3. A type that is not listed is never met.
enum class ActorRule {
    Always = -2,
    AnyFrameEvent = -1,
    Wait = 0,                // for p2 to p1 ticks
    HorizontalDistance = 1,  // of p2 to p1 pixels, or percent of the box when p3 is 1
    VerticalDistance = 2,
    FrameEvents = 3,  // p2 to p1 of them
    NearEdge = 4,     // p1 an Edge, within p2 pixels, or percent of the box unless p3 is 0
    Signal = 5,       // a rectangle whose left, top and right are p1 to p3
    Armed = 6,        // an action can arm it, and still it is never met
    OffStage = 7,
    Contact = 8,  // p1 the entry of the contact table
};

enum class DirectorRule {
    Always = -2,
    Cast = 0,    // p1 is kNoneActive, kAnyWaiting, or the definition id of a waiting member
    Wait = 1,    // for p2 to p1 ticks
    Loaded = 2,  // and more than p1 ticks have passed
};

constexpr int kNoneActive = -2;
constexpr int kAnyWaiting = -1;

// Of an actor's box. What is behind and ahead depends on the actor's facing.
enum class Edge {
    Any,
    Left,
    Top,
    Right,
    Bottom,
    LeftOrRight,
    TopOrBottom,
    BehindHorizontally,
    BehindVertically,
    AheadHorizontally,
    AheadVertically,
};

struct WeightedChoice {
    int situation = 0;
    int percent = 0;
};

struct Rule {
    // Values of `next` that are no situation.
    static constexpr int kWeightedChoice = -2;
    static constexpr int kRandomInRange = -1;
    static constexpr int kFollowing = 0;

    // As a bound of `range`.
    static constexpr int kLastSituation = -1;

    // As `gate`. A value above 0 lets the rule be tested once in that many frame events.
    static constexpr int kWhileMoving = -1;

    int type = 0;  // an ActorRule or a DirectorRule
    int p1 = 0;
    int p2 = 0;
    int p3 = 0;
    int gate = 0;
    int next = kFollowing;
    std::array<int, 2> range{};
    std::vector<WeightedChoice> choices{};

    // The interpreter's notes, made when it enters the situation.
    int gateOpensAt = 0;
    int amount = 0;
    std::uint32_t deadline = 0;
};

// How an action's result is compared with its value. With any other number the list goes on.
enum class ResultTest {
    None,
    WhileDifferent,
    ArmRuleWhenEqual,
    WhileEqual,
    WhileGreater,
    WhileLess,
};

struct Action {
    // As `target`, in an actor's script. Other values are ids for CMoxHandler::SendCommand.
    static constexpr int kToContactPartner = -2;

    int target = 0;
    CommandCode code = CommandCode::None;
    std::int32_t p0 = 0;
    std::int32_t p1 = 0;
    ResultTest test = ResultTest::None;
    std::int32_t value = 0;
    int ruleToArm = 0;
};

struct Situation {
    std::vector<Rule> rules{};  // may be none, and then no rule moves on from it
    std::vector<Action> entryActions{};
    std::vector<Action> tickActions{};
    std::vector<Action> exitActions{};
};

using Behaviour = std::vector<Situation>;
using ScriptRecord = std::vector<Behaviour>;

Status ReadScriptRecord(ByteView bytes, ScriptRecord& script);
