#include "tests/engine/senseless/nonsense.h"

#include "engine/cast/director.h"
#include "engine/cast/member_states.h"

namespace {

// Each actor may carry the next one.
constexpr int kActorCount = 5;
constexpr int kPropId = kActorCount + 1;

// What scripts load: members that load nothing themselves, or casts would multiply without bound.
constexpr int kExtrasId = 2;
constexpr int kExtraActorId = kPropId + 1;

}  // namespace

void Nonsense::AddTo(ResourceLibrary& resources) {
    CastList cast;
    for (int id = 1; id <= kActorCount; ++id) {
        TestActor actor = MakeActor();
        if (OneIn(2))
            actor.children = {MakeTemplate(id + 1)};
        AddActor(resources, id, actor);
        cast.insert(cast.end(), {MakeTemplate(id), MakeTemplate(Between(1, kPropId))});
    }
    AddProp(resources, kPropId, Block(4, 4));
    AddActor(resources, kExtraActorId, {});
    resources.Add(kResCastList, kCastId, Encode(cast));
    resources.Add(kResCastList, kExtrasId,
                  Encode(CastList{ActorAt(kExtraActorId), PropAt(kPropId)}));
    resources.Add(kResSoundTiming, 1,
                  Encode(SoundTiming{
                      FirstDelay{Short()}, {Long(), Long()}, {Long(), Long()}, Short(), true, 1}));

    Behaviour direction = Several(1, 3, &Nonsense::MakeSituation);
    for (Situation& situation : direction)
        situation.tickActions.insert(situation.tickActions.begin(), Do(CommandCode::UpdateActive));
    resources.Add(kResDirectorScript, kDirectorScriptId, Encode(ScriptRecord{direction}));
}

int Nonsense::Between(int lowest, int highest) {
    return lowest + static_cast<int>(m_generator() % (highest - lowest + 1));
}

std::int16_t Nonsense::Short() {
    constexpr int kSpecial[] = {INT16_MIN, INT16_MAX, kKeepCoordinate, 11, 100};
    if (OneIn(10))
        return LowHalf(OneIn(2) ? kSpecial[Between(0, std::size(kSpecial) - 1)]
                                : Between(0, 0xFFFF));
    return LowHalf(Between(-2, 4));
}

std::int32_t Nonsense::Long() {
    if (OneIn(20))
        return OneIn(2) ? INT32_MIN : INT32_MAX;
    if (OneIn(2))
        return OneIn(2) ? 0 : Short();
    const int high = Short();
    return PackHalves(high, Short());
}

template <typename Item>
std::vector<Item> Nonsense::Several(int least, int most, Item (Nonsense::*make)()) {
    std::vector<Item> items(Between(least, most));
    for (Item& item : items)
        item = (this->*make)();
    return items;
}

CommandCode Nonsense::MakeCode() {
    constexpr std::pair<int, int> kRanges[] = {{-1, 1},    {0, 0},     {100, 137}, {100, 137},
                                               {200, 203}, {200, 215}, {300, 313}, {400, 403}};
    const auto [lowest, highest] = kRanges[Between(0, std::size(kRanges) - 1)];
    return static_cast<CommandCode>(Between(lowest, highest));
}

Action Nonsense::MakeAction() {
    Action action{OneIn(2) ? 0 : Between(-2, 2), MakeCode(), Long(), OneIn(2) ? 0 : Long()};
    if (action.code == CommandCode::SetState && OneIn(2))
        action.p0 = OneIn(8) ? Between(kStateLoading, kStateRunning)
                             : Between(kStateDiscarded, kStateFlipping);
    if (action.code == CommandCode::LoadCast)
        action.p0 = PackHalves(kExtrasId, Between(0, 1));
    if (OneIn(4)) {
        action.test = static_cast<ResultTest>(Between(1, 6));
        action.value = Short();
        action.ruleToArm = Short();
    }
    return action;
}

WeightedChoice Nonsense::MakeChoice() {
    return {Short(), Between(-10, 80)};
}

Rule Nonsense::MakeRule() {
    return {Between(-2, 9),
            Short(),
            Short(),
            Short(),
            OneIn(3) ? Short() : 0,
            Short(),
            {Short(), Short()},
            Several(0, 3, &Nonsense::MakeChoice)};
}

Situation Nonsense::MakeSituation() {
    return {Several(0, 4, &Nonsense::MakeRule), Several(0, 5, &Nonsense::MakeAction),
            Several(0, 5, &Nonsense::MakeAction), Several(0, 2, &Nonsense::MakeAction)};
}

SequenceStep Nonsense::MakeStep() {
    return {{Short(), Short()}, Short(), Short(), Short()};
}

SequenceRecord Nonsense::MakeSequence() {
    return {{SequenceKind{Between(0, 1)}, Short(), Short(), PlayMode{Short()}, Short(), Short()},
            Between(0, 2),
            Several(0, 3, &Nonsense::MakeStep)};
}

ContactEntry Nonsense::MakeContact() {
    const int id = Between(1, kPropId);
    return {id == kPropId ? kRangeMemberKind : kActorKind,
            id,
            kOwnModule,
            ContactTest{Between(0, 4)},
            {Short(), Short(), Short(), Short()}};
}

TestActor Nonsense::MakeActor() {
    return {.definition = {.canFlipHorizontally = OneIn(2),
                           .canFlipVertically = OneIn(2),
                           .mirroredAtLoad = OneIn(2),
                           .layer = Short(),
                           .depthOffset = Short(),
                           .startsActive = OneIn(2),
                           .v = {Short(), Short(), OneIn(2), OneIn(2)},
                           .h = {Short(), Short(), OneIn(2), OneIn(2)}},
            .cels = NumberedCels(Between(0, 3)),
            .script = Several(0, 5, &Nonsense::MakeSituation),
            .sequences = Several(0, 3, &Nonsense::MakeSequence),
            .contacts = Several(0, 4, &Nonsense::MakeContact)};
}

ObjectTemplate Nonsense::MakeTemplate(int id) {
    const Point position{Short(), Short()};
    return id == kPropId ? PropAt(id, position) : ActorAt(id, position, Between(0, 1));
}
