// One way for an actor to move. A walk plays a range of frames while it strides; timed steps each
// show a frame, move, and wait. Either can sound as it goes.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/formats/sequence_record.h"
#include "engine/formats/sound_timing.h"
#include "platform/win32/pinned.h"

class CMoxActor;
class CMoxSprite;

class CMoxSequence : Pinned {
public:
    // As the position of a new step; so is any other past the last.
    static constexpr int kAppend = 0x7FFF;

    virtual ~CMoxSequence() = default;

    // Reads the record's sound timing from the current resource module, if it is there.
    Status Load(int id, CMoxActor& owner, const SequenceRecord& record);

    // One step that stands still on the first frame.
    void InitDefault(SequenceKind kind, CMoxActor& owner);

    int GetId() const { return m_id; }
    virtual SequenceParams GetParams() const { return m_params; }
    virtual void SetParams(const SequenceParams& params) { m_params = params; }
    int GetStepCount() const { return static_cast<int>(m_steps.size()); }

    // Positions count from 1.
    virtual void AddStep(const SequenceStep& step, int position);

    // The run goes the way that the actor faces now, even if the actor turns meanwhile.
    virtual void Start();
    virtual bool IsDue() const;

    // Does what is due, and says whether the run is complete. The sequence then runs again.
    virtual bool Step();
    virtual bool Moved() const { return m_moved; }

    // Heeds the limit and the pauses of the sound timing.
    virtual void PlayStepSound(int id);

private:
    CMoxSprite& Sprite() const;
    void StartSounds();
    bool StepWalk();
    void TakeFirstStride(const SequenceStep& step);
    void PlayWalkSound(const SequenceStep& step);
    bool StepTimed();
    void Stride(const SequenceStep& step);
    void ShowOwner();

    int m_id = 0;
    CMoxActor* m_owner = nullptr;
    SequenceParams m_params;
    std::vector<SequenceStep> m_steps;
    std::optional<SoundTiming> m_timing;
    bool m_lockstep = false;  // a walk strides whenever its frame changes

    Point m_facing;
    std::size_t m_nextStep = 0;
    std::uint32_t m_nextStepTime = 0;
    bool m_justStarted = false;
    bool m_loopDone = false;
    bool m_moved = false;
    int m_soundCount = 0;
    std::optional<std::uint32_t> m_nextSoundTime;
};
