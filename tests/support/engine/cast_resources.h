// Puts actors and props, with everything that they name, among a test's resources.
//
//   AddActor(resources, 1, {.script = {Walking()}, .sequences = {Walk({0, 2})}});
//   resources.Add(kResCastList, 1, Encode(CastList{ActorAt(1, {10, 20})}));
#pragma once

#include "tests/support/engine/cast_records.h"
#include "tests/support/engine/engine_resources.h"

// A block in one colour, with its registration point at its top left corner.
TestCel Block(int width, int height, char letter = 'R');

// A situation that runs its entry actions and never ends.
Situation Doing(std::vector<Action> entryActions, std::vector<Action> tickActions = {});

// Runs a sequence again and again, until the rule is met.
Situation Walking(int sequence = 1, Rule until = Never());

// An actor that always enters where, and as, its template says. The ids are filled in.
ActorDefinition FromTemplate(ActorDefinition definition = {});

struct TestActor {
    ActorDefinition definition = FromTemplate();
    std::vector<TestCel> cels = {Block(10, 10)};
    Behaviour script = {Doing({Do(CommandCode::Show)})};
    std::vector<SequenceRecord> sequences = {};
    CastList children = {};
    ContactTable contacts = {};
};

// Actors and props share the ids below 100. An actor's children are cast list 100 plus its id.
void AddActor(ResourceLibrary& resources, int id, const TestActor& actor);

// It stands where its template says, unless it is given ranges.
void AddProp(ResourceLibrary& resources, int id, const TestCel& cel,
             RangeDefinition definition = {.v = {.fromTemplate = true},
                                           .h = {.fromTemplate = true}});

ObjectTemplate ActorAt(int id, Point position = {100, 100}, int direction = 0);
ObjectTemplate PropAt(int id, Point position = {100, 100}, int depthOffset = kFromDefinition);
