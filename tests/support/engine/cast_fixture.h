// A director on a stage, with sounds that are noted in place of being played.
//
//   AddActor(resources, 1, {.script = {Walking()}, .sequences = {Walk({0, 2})}});
//   Play({ActorAt(1)});
//   Tick(5);
//   EXPECT_EQ(Actor(1).GetPosition().h, 110);
#pragma once

#include <string>
#include <vector>

#include "engine/cast/actor.h"
#include "engine/cast/director.h"
#include "engine/cast/member_states.h"
#include "tests/support/engine/cast_resources.h"
#include "tests/support/engine/stage_fixture.h"
#include "toolkit/sound/sound_manager.h"

using SoundLog = std::vector<std::string>;

class NotingSoundManager : public CMoxSoundManager {
public:
    NotingSoundManager() : CMoxSoundManager(8, 22050, 1) {}

    bool Play(int id, int moduleId, int channel, bool loud) override;
    void StopChannel(int channel) override;
    bool StartLoop(int id, int moduleId, int interval) override;
    void StopLoop(int id, int moduleId) override;

    // Such as "play 7 0 -1": the operation and its numbers. Taking them empties the log.
    SoundLog Take();

private:
    void Note(std::string operation, std::initializer_list<int> numbers);

    SoundLog m_log;
};

// Sends a command that is to succeed, and returns its result.
int Send(CMoxHandler& receiver, CommandCode code, std::int32_t p0 = 0, std::int32_t p1 = 0);

class CastFixture : public StageFixture {
protected:
    CastFixture();

    // Loads the resources and makes the cast, whose members then wait.
    void Load(const CastList& cast);

    // Also runs the director until its actors have entered their first situations.
    void Play(const CastList& cast);

    // Loads the resources, and replaces the cast with this actor alone.
    CMoxActor& PlayAlone(const TestActor& actor, const ObjectTemplate& record = ActorAt(1));

    // Each moves the clock on by one tick, and updates the director.
    void Tick(int count = 1);

    // Counted from 1, in the order of the cast.
    CMoxActor& Actor(int position) const;

    NotingSoundManager sounds;
    CMoxDirector director;
};
