#include <map>
#include <set>

#include "tests/support/engine/cast_fixture.h"

namespace {

using enum CommandCode;

constexpr int kNever = -1;

Action Sound(int id) {
    return Do(PlaySound, id);
}

Rule Gated(Rule rule, int gate) {
    rule.gate = gate;
    return rule;
}

class Script : public CastFixture {
protected:
    // The ticks until the machine is in its second situation.
    int TicksUntilSecond(CMoxStateMachine& machine) {
        for (int ticks = 1; ticks <= 40; ++ticks) {
            AdvanceTicks(1);
            EXPECT_EQ(machine.Update(), StatusOk);
            if (machine.GetState() == 2)
                return ticks;
        }
        return kNever;
    }

    // The ids of the sounds that have been played, as digits.
    std::string Heard() {
        std::string ids;
        for (const std::string& line : sounds.Take())
            ids += line.at(std::size("play"));
        return ids;
    }

    // Enters a situation of the first actor.
    Status Enter(int situation) { return Actor(1).SetState(static_cast<StateId>(situation)); }
};

TEST_F(Script, RunsEntryTickAndExitActionsAroundItsRules) {
    PlayAlone({.script = {
                   {{When(ActorRule::Wait, 1, 1)}, {Sound(1)}, {Sound(2)}, {Sound(3)}},
                   {{Never()}, {Sound(4)}, {Sound(5), Do(SetState, 3), Sound(6)}},
                   {{When(ActorRule::Always)}, {Sound(7)}},
               }});
    Tick(4);
    EXPECT_EQ(Heard(), "12234571");
}

TEST_F(Script, ASituationWithoutRulesRunsItsActionsAndStays) {
    CMoxActor& actor = PlayAlone({.script = {{{}, {Sound(1)}, {Sound(2)}}, Doing({Sound(3)})}});
    Tick(3);
    EXPECT_EQ(Heard(), "1222");
    EXPECT_EQ(actor.GetState(), 1);
}

TEST_F(Script, AnActorsRulesAreMetOnTheRightTick) {
    using enum ActorRule;
    const auto nearEdge = [](Edge edge, int distance, bool percent = false) {
        return When(NearEdge, static_cast<int>(edge), distance, percent);
    };

    // From (10, 100) in a box of 200 x 50, the actor goes 5 right and 2 down at every second tick.
    // A loop of its two frames takes 4 ticks.
    const struct {
        Rule rule;
        int expected;
    } cases[] = {
        {When(Always), 1},
        {When(Wait, 6, 6), 7},
        {When(AnyFrameEvent), 5},
        {When(FrameEvents, 3, 3), 13},
        {When(HorizontalDistance, 15, 15), 5},
        {When(HorizontalDistance, 15, 15, 1), 11},
        {When(VerticalDistance, 16, 16, 1), 7},
        {nearEdge(Edge::Right, 85), 7},
        {nearEdge(Edge::Bottom, 60, true), 11},
        {nearEdge(Edge::Top, 13), 1},
        {nearEdge(Edge::Left, 100), kNever},
        {nearEdge(Edge::LeftOrRight, 45, true), 5},
        {nearEdge(Edge::TopOrBottom, 10), 31},
        {nearEdge(Edge::Any, 10), 31},
        {nearEdge(Edge::AheadHorizontally, 90), 5},
        {nearEdge(Edge::BehindHorizontally, 90), kNever},
        {nearEdge(Edge::AheadVertically, 15, true), 11},
        {nearEdge(Edge::BehindVertically, 12), kNever},
        {nearEdge(Edge{11}, 1000), kNever},
        {When(OffStage), kNever},
        {When(Armed, 1), kNever},
        {Gated(When(Always), 2), 9},
        {Gated(When(Wait, 10, 10), 2), 17},
        {Gated(When(Wait, 5, 5), Rule::kWhileMoving), 7},
    };
    stage.SetBounds({0, 0, 200, 50});
    CastList cast;
    for (const auto& row : cases) {
        cast.push_back(ActorAt(static_cast<int>(cast.size()) + 1, {10, 100}));
        AddActor(resources, cast.back().definitionId,
                 {.cels = NumberedCels(2),
                  .script = {Walking(1, row.rule), Doing({})},
                  .sequences = {Walk({2, 5}, 1, 1)}});
    }
    Play(cast);
    for (int number = 1; const auto& row : cases) {
        ASSERT_EQ(Actor(number).SetState(1), StatusOk);
        EXPECT_EQ(TicksUntilSecond(Actor(number)), row.expected) << "row " << number;
        ++number;
    }
}

TEST_F(Script, AnActorSignalsThePartnerThatItMeets) {
    const auto signal = [](int last) {
        return Tell(Action::kToContactPartner, SetRect, 1, PackHalves(2, last));
    };
    AddActor(resources, 1,
             {.script = {Walking(1, When(ActorRule::Contact, 1)),
                         {{When(ActorRule::Wait, 1, 1)}, {signal(4)}},
                         Doing({signal(3)})},
              .sequences = {Walk({0, 10})},
              .contacts = {{kActorKind, 2, kOwnModule, ContactTest::BoundsOverlap}}});
    AddActor(resources, 2,
             {.script = {{{When(ActorRule::Signal, 1, 2, 3)}, {Do(Show)}}, Doing({})}});
    Play({ActorAt(1), ActorAt(2, {100, 135})});

    Tick(4);
    EXPECT_EQ(Actor(1).GetPosition().h, 130);
    EXPECT_EQ(Actor(2).GetState(), 1);
    Tick();
    EXPECT_EQ(Actor(2).GetState(), 2);
}

TEST_F(Script, AnActorCommandsItsChildAndMarksANewStart) {
    AddActor(resources, 2, {.script = {Doing({Sound(1)}, {Do(MoveBy, PackHalves(3, 0))})}});
    CMoxActor& parent = PlayAlone({.script = {{{When(ActorRule::HorizontalDistance, 10, 10)},
                                               {Tell(1, SetState, 1), Tell(2, PlaySound, 2),
                                                Do(MoveBy, PackHalves(50, 0)), Do(MarkStart)},
                                               {Do(MoveBy, PackHalves(5, 0))}},
                                              Doing({})},
                                   .children = {ActorAt(2)}});
    EXPECT_EQ(Heard(), "1");
    EXPECT_EQ(TicksUntilSecond(parent), 2);
    EXPECT_EQ(parent.GetChild(1)->GetPosition().h, 9);
}

TEST_F(Script, ChoosesTheNextSituationAsItsRuleSays) {
    const struct {
        int next;
        std::array<int, 2> range;
        std::vector<WeightedChoice> choices;
        std::set<int> expected;
    } cases[] = {
        {5, {}, {}, {5}},
        {Rule::kRandomInRange, {4, 2}, {}, {2, 3, 4}},
        {Rule::kRandomInRange, {-1, 99}, {}, {7}},
        {Rule::kRandomInRange, {0, -5}, {}, {1}},
        {Rule::kWeightedChoice, {}, {{2, 30}, {3, 30}}, {1, 2, 3}},
        {Rule::kWeightedChoice, {}, {{2, 0}, {3, 100}, {4, 50}}, {3}},
        {Rule::kFollowing, {}, {}, {1}},
    };
    Behaviour script;
    for (const auto& [next, range, choices, expected] : cases) {
        const int always = static_cast<int>(ActorRule::Always);
        script.push_back(
            {{Never(), {.type = always, .next = next, .range = range, .choices = choices}}});
    }
    CMoxActor& actor = PlayAlone({.script = script});

    for (int situation = 1; const auto& row : cases) {
        std::set<int> reached;
        for (int i = 0; i < 100; ++i) {
            ASSERT_EQ(Enter(situation), StatusOk);
            Tick();
            reached.insert(actor.GetState());
        }
        EXPECT_EQ(reached, row.expected) << situation;
        ++situation;
    }
}

TEST_F(Script, AnActorDrawsOneOfItsBehavioursAtEachEntry) {
    AddActor(resources, 1, {});
    resources.Add(
        kResActorScript, 1,
        Encode(ScriptRecord{{Doing({Sound(1)})}, {Doing({Sound(2)})}, {Doing({Sound(3)})}}));
    Play(CastList(40, ActorAt(1)));
    const std::string heard = Heard();
    EXPECT_EQ(std::set(heard.begin(), heard.end()), (std::set{'1', '2', '3'}));
}

TEST_F(Script, AResultTestEndsAListOfActions) {
    const std::map<ResultTest, std::string> passes{
        {ResultTest::None, "456"},       {ResultTest::WhileDifferent, "46"},
        {ResultTest::WhileEqual, "5"},   {ResultTest::ArmRuleWhenEqual, "456"},
        {ResultTest::WhileGreater, "6"}, {ResultTest::WhileLess, "4"},
    };
    for (const auto& [test, expected] : passes) {
        Behaviour script;
        for (const int result : {4, 5, 6})
            script.push_back(Doing({{0, Counter, 2, result, test, 5, 1}, Sound(result)}));
        PlayAlone({.script = script});
        ASSERT_EQ(Enter(2), StatusOk);
        ASSERT_EQ(Enter(3), StatusOk);
        EXPECT_EQ(Heard(), expected) << static_cast<int>(test);
    }
}

TEST_F(Script, MovesFollowTheActorsFacingAndItsReferences) {
    // In a box at (10, 20) of 200 x 100, the actor stands at h 110 and v 70 and faces left. Its
    // child is at h 30 and v 40, and its partner at h 60 and v 30.
    const struct {
        Action action;
        Point expected;
    } cases[] = {
        {Do(MoveTo, PackHalves(5, 6)), {26, 15}},
        {Do(MoveTo, PackHalves(5, 6), 1), {76, 105}},
        {Do(MoveTo2, PackHalves(5, kKeepCoordinate), 2), {70, 55}},
        {Do(MoveTo, PackHalves(5, 6), 3), {26, 5}},
        {Do(MoveTo, PackHalves(5, 6), 11), {46, 25}},
        {Do(MoveBy, PackHalves(5, 6)), {76, 105}},
        {Do(MoveByPercent, PackHalves(5, -6)), {64, 100}},
        {Do(Approach, PackHalves(4, 0), LowHalf(Action::kToContactPartner)), {70, 64}},
        {Do(Approach, PackHalves(4, 0), 1), {70, 34}},
        {Do(Approach, PackHalves(4, 0), CMoxHandler::kToOwner), {70, 110}},
    };
    Behaviour script{Doing({Do(MoveBy2, PackHalves(10, 0), PackHalves(2, -1))})};
    for (const auto& row : cases)
        script.push_back(Doing({row.action}));
    stage.SetBounds({10, 20, 210, 120});
    AddActor(resources, 2, {});
    AddActor(resources, 1,
             {.definition = FromTemplate({.canFlipHorizontally = true}),
              .script = script,
              .children = {ActorAt(2)}});
    Play({ActorAt(1, {}, kMirroredDirection), ActorAt(2, {10, 50})});
    Actor(1).GetChild(1)->MoveTo(30, 40);
    Actor(1).SetContactPartner(&Actor(2));
    const auto positionAfter = [this](int situation) {
        Actor(1).MoveTo(110, 70);
        EXPECT_EQ(Enter(situation), StatusOk);
        return Actor(1).GetPosition();
    };

    for (int situation = 2; const auto& row : cases) {
        EXPECT_EQ(positionAfter(situation), row.expected) << situation;
        ++situation;
    }

    std::set<int> hs;
    std::set<int> vs;
    for (int i = 0; i < 100; ++i) {
        const Point position = positionAfter(1);
        hs.insert(position.h);
        vs.insert(position.v);
    }
    EXPECT_EQ(hs, (std::set{98, 99, 100}));
    EXPECT_EQ(vs, (std::set{69, 70}));
}

TEST_F(Script, ANumberInPlaceOfAnObjectOrRectangleFailsTheList) {
    constexpr int kAddress = 0x400000;
    const Action actions[] = {
        Do(UpdateDepth, 0, kAddress),
        Do(TestContact, 1, kAddress),
        Tell(CMoxHandler::kToOwner, Relayer, 0, kAddress),
        Do(ActorReport, 0, kAddress),
        Do(TakeDepthOf, PackHalves(-3, 0), kAddress),
        Do(Approach, 0, PackHalves(64, -3)),
    };

    // The actor travels beside the event's number, so any number will do.
    Behaviour script{Doing({Do(TakeDepthOf, 0, kAddress), Do(ActorRequest, 0, kAddress),
                            Do(SendActorEvent, kAddress), Sound(1)})};
    for (const Action& action : actions)
        script.push_back(Doing({action, Sound(2)}));
    resources.Add(kResDirectorScript, 1, Encode(ScriptRecord{{Doing({Do(SetRect, kAddress)})}}));
    PlayAlone({.script = script});

    for (int situation = 2; situation <= std::ssize(script); ++situation)
        EXPECT_EQ(Enter(situation), StatusUnsupported) << situation;
    EXPECT_EQ(Heard(), "1");

    CMoxDirector scripted;
    ASSERT_EQ(scripted.AttachToStage(&stage, 1, false), StatusOk);
    EXPECT_EQ(scripted.Update(), StatusUnsupported);
    EXPECT_EQ(scripted.GetState(), kStateFailed);
}

TEST_F(Script, ActionsThatLeadBackToThemselvesStop) {
    CMoxActor& actor = PlayAlone({.script = {Doing({}, {Do(Update), Do(UpdateActive), Do(Update)}),
                                             Doing({Do(SetState, 3), Do(SetState, 3)}),
                                             Doing({Do(SetState, 2), Do(SetState, 2)})}});
    Tick();
    EXPECT_EQ(actor.GetLastStatus(), StatusUnsupported);
    EXPECT_EQ(Enter(2), StatusUnsupported);
    EXPECT_EQ(actor.GetState(), 1);
}

TEST_F(Script, ADirectorsRulesWatchItsCastAndTheClock) {
    using enum DirectorRule;
    const Action load = Do(LoadCast, PackHalves(1, 0));
    const struct {
        Rule rule;
        std::vector<Action> entryActions;
        int expected;
    } cases[] = {
        {When(Always), {}, 1},
        {When(DirectorRule{-1}), {}, kNever},
        {When(Wait, 6, 6), {}, 6},
        {When(Loaded, 6), {}, kNever},
        {When(Loaded, 6), {load}, 7},
        {When(Cast, kNoneActive), {load, Do(FillCast)}, 4},
        {When(Cast, kAnyWaiting), {}, kNever},
        {When(Cast, kAnyWaiting), {load}, 1},
        {When(Cast, 1), {load}, 1},
        {When(Cast, 2), {load}, kNever},
    };
    AddActor(resources, 1, {.script = {Walking()}, .sequences = {Walk({0, 300})}});
    resources.Add(kResCastList, 1, Encode(CastList{ActorAt(1)}));
    for (int id = 1; const auto& [rule, entryActions, expected] : cases) {
        const Situation first{{rule}, entryActions, {Do(UpdateActive)}};
        resources.Add(kResDirectorScript, id++, Encode(ScriptRecord{{first, Doing({})}}));
    }
    LoadResources();

    EXPECT_EQ(CMoxDirector{}.AttachToStage(&stage, 99, false), StatusNoResource);
    for (int id = 1; const auto& row : cases) {
        CMoxDirector scripted;
        ASSERT_EQ(scripted.AttachToStage(&stage, id, false), StatusOk);
        ASSERT_EQ(scripted.Update(), StatusOk);
        EXPECT_EQ(TicksUntilSecond(scripted), row.expected) << id;
        ++id;
    }
}

}  // namespace
