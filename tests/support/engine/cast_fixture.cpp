#include "tests/support/engine/cast_fixture.h"

#include <stdexcept>
#include <utility>

bool NotingSoundManager::Play(int id, int moduleId, int channel, bool /*loud*/) {
    Note("play", {id, moduleId, channel});
    return true;
}

void NotingSoundManager::StopChannel(int channel) {
    Note("stop", {channel});
}

bool NotingSoundManager::StartLoop(int id, int moduleId, int interval) {
    Note("loop", {id, moduleId, interval});
    return true;
}

void NotingSoundManager::StopLoop(int id, int moduleId) {
    Note("unloop", {id, moduleId});
}

SoundLog NotingSoundManager::Take() {
    return std::exchange(m_log, {});
}

void NotingSoundManager::Note(std::string operation, std::initializer_list<int> numbers) {
    for (const int number : numbers)
        operation += ' ' + std::to_string(number);
    m_log.push_back(std::move(operation));
}

int Send(CMoxHandler& receiver, CommandCode code, std::int32_t p0, std::int32_t p1) {
    CommandBlock block{.p0 = p0, .p1 = p1};
    EXPECT_EQ(receiver.HandleCommand(code, block), StatusOk) << static_cast<int>(code);
    return block.result;
}

CastFixture::CastFixture() {
    stage.SetSoundManager(&sounds);
    EXPECT_EQ(director.AttachToStage(&stage, 0, true), StatusOk);
}

void CastFixture::Load(const CastList& cast) {
    LoadResources();
    ASSERT_EQ(director.CreateCast(cast), StatusOk);
}

void CastFixture::Play(const CastList& cast) {
    Load(cast);
    ASSERT_EQ(director.SetState(kStateLoading), StatusOk);
    Tick(2);
}

CMoxActor& CastFixture::PlayAlone(const TestActor& actor, const ObjectTemplate& record) {
    EXPECT_EQ(director.Reset(), StatusOk);
    AddActor(resources, record.definitionId, actor);
    Play({record});
    return Actor(1);
}

void CastFixture::Tick(int count) {
    for (int i = 0; i < count; ++i) {
        AdvanceTicks(1);
        ASSERT_EQ(director.Update(), StatusOk);
    }
}

CMoxActor& CastFixture::Actor(int position) const {
    auto* actor = dynamic_cast<CMoxActor*>(director.GetMember(position));
    if (!actor)
        throw std::out_of_range{"The cast has no such actor"};
    return *actor;
}
