// One record of each of the cast's formats, with a different value in every field that can have
// one.
#pragma once

#include "tests/support/engine/cast_records.h"

inline CastList SampleCastList() {
    return {{.kind = 130, .definitionId = 1}, {.kind = 139, .definitionId = 2, .position = {3, 4}}};
}

inline RangeDefinition SampleRangeDefinition() {
    return {40000, {1, 2, true, false}, {-3, 4, false, true}, 5, 6, true};
}

inline ActorDefinition SampleActorDefinition() {
    return {40000,
            1,
            2,
            3,
            4,
            5,
            true,
            false,
            true,
            -6,
            7,
            true,
            {8, 9, true, false},
            {10, 11, false, true},
            true,
            false,
            true,
            false};
}

inline ContactTable SampleContactTable() {
    return {{130,
             1,
             2,
             ContactTest::BoxOverlap,
             {-3, 4, 5, 6},
             ContactBox{7, 8, 9, 10},
             FacingCondition::Same,
             FacingCondition::Different},
            {139, 11}};
}

inline SequenceRecord SampleSequence() {
    return {{SequenceKind::Walk, 3, 4, PlayMode::PingPong, 5, 6},
            7,
            {{{-8, 9}, 10, 11, 12}, {{13, 14}, kAnyFrame}}};
}

inline ScriptRecord SampleScript() {
    const Rule ranged{1, 2, 3, 4, 5, Rule::kRandomInRange, {6, 7}};
    const Rule weighted{.next = Rule::kWeightedChoice, .choices = {{2, 30}, {3, 40}}};
    const Action action{-2, CommandCode::Counter, 100'000, -200'000, ResultTest::WhileLess, 300'000,
                        8};
    const Situation busy{{weighted, ranged}, {action}, {action, Do(CommandCode::Show)}, {action}};
    const Situation ruleless{{}, {}, {action}};
    return {{busy, {{Never()}}, ruleless}, {}, {busy}};
}
