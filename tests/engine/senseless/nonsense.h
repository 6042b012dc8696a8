// Makes up casts whose records are well formed and whose scripts mean nothing. Numbers lean toward
// those that name something, so that most commands take effect.
#pragma once

#include <random>

#include "tests/support/engine/cast_resources.h"

class Nonsense {
public:
    // The ids of what AddTo adds.
    static constexpr int kCastId = 1;
    static constexpr int kDirectorScriptId = 1;

    explicit Nonsense(unsigned seed) : m_generator(seed) {}

    void AddTo(ResourceLibrary& resources);

private:
    int Between(int lowest, int highest);
    bool OneIn(int count) { return Between(1, count) == 1; }
    std::int16_t Short();
    std::int32_t Long();

    template <typename Item>
    std::vector<Item> Several(int least, int most, Item (Nonsense::*make)());

    CommandCode MakeCode();
    Action MakeAction();
    WeightedChoice MakeChoice();
    Rule MakeRule();
    Situation MakeSituation();
    SequenceStep MakeStep();
    SequenceRecord MakeSequence();
    ContactEntry MakeContact();
    TestActor MakeActor();
    ObjectTemplate MakeTemplate(int id);

    std::mt19937 m_generator;
};
