// A cast member with a life of its own. It enters the stage, moves by its animation sequences as
// its script says, carries children, meets others, and leaves again.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/cast/box_geometry.h"
#include "engine/cast/cast_member.h"
#include "engine/cast/contact.h"
#include "engine/core/owned_list.h"
#include "engine/scripts/actor_script.h"
#include "engine/scripts/sequence_list.h"

class CMoxActor : public CMoxCastMember {
public:
    CMoxActor() { kind_ = kActorKind; }
    ~CMoxActor() override;

    // From the current resource module. An actor that contains itself is StatusUnsupported.
    using CMoxCastMember::Load;
    virtual Status Load(const ObjectTemplate& record, CMoxStage* stage);
    virtual Status LoadSprite(CMoxStage& stage, int spriteId);

    // The actor owns these children. They stay idle until its script gives them a state.
    virtual Status LoadChildren(int castListId, CMoxStage& stage);

    Status HandleCommand(CommandCode code, CommandBlock& block) override;
    Status Update() override;
    Status EnterState(StateId state) override;
    Status RunState() override;
    Status ExitState(StateId state) override;
    void UpdateChildren() override;
    bool IsDiscarded() const override { return discarded_; }

    // Draws one of its script's behaviours, and enters the stage anew.
    void RestartBehaviour() override;

    // Chooses the facing and the place of an entry.
    Status Step() override;
    void DepthFromBottom() override;

    // Moves on when a rule of the script is met, or leaves when the actor is out of its box.
    virtual Status CheckScript();

    // Whether the last step of the current sequence changed the frame or the place.
    virtual bool SequenceMoved() const { return sequences_.CurrentMoved(); }

    // Goes to where walking on in steps of `step` pixels ends just `gap` pixels before the member.
    virtual void Approach(const CMoxCastMember* member, int gap, int step);

    // Makes the looping sound end with the current situation.
    virtual void StopLoopOnExit() { stopLoopOnExit_ = true; }

    // Null for an actor without a contact table.
    std::vector<Contact>* GetContacts() { return contacts_ ? &*contacts_ : nullptr; }

    // Whom the last contact test met; null when nobody, or when that member has been deleted.
    CMoxCastMember* GetContactPartner() const { return contactPartner_.get(); }
    void SetContactPartner(const CMoxCastMember* partner) { contactPartner_ = MemberRef{partner}; }

    // Kept for the actor's user.
    const std::array<std::int16_t, 4>& GetParameters() const { return parameters_; }
    const RECT& GetCelExtent() const { return celExtent_; }
    Point GetSituationStart() const { return situationStart_; }

private:
    Status LoadPicture(const ObjectTemplate& record, CMoxStage& stage);
    Status LoadBehaviour(CMoxStage& stage);
    Status LoadContacts(int tableId);
    void SetUpEntry(const ObjectTemplate& record);

    // Says whether the actor is to enter from the opposite side of the box.
    bool ChooseFacing();
    void MirrorToFacing();
    StageRange EntryRange(StageRange range, bool always, bool first, int ofTemplate) const;
    Status FlipNextCel();

    // Says whether the code is one that ends with the actor.
    bool Perform(CommandCode code, CommandBlock& block);
    bool StepSequence();
    int Count(int operation, int operand);
    Status UpdateDepth(CommandBlock& block);
    Status TakeDepthOf(CommandBlock& block);
    Status AskForContact(CommandBlock& block);

    // Sends a command on to the owner, about this actor unless it has an object already.
    Status PassOn(CommandCode code, CommandBlock& block);

    ActorDefinition definition_;
    CMoxActorScript script_;
    CMoxSequenceList sequences_;
    OwnedList<CMoxCastMember> ownChildren_;
    std::optional<std::vector<Contact>> contacts_;
    MemberRef contactPartner_;

    StageRange entryV_;
    StageRange entryH_;
    Point templatePosition_;
    int templateDirection_ = 0;
    int depthOffset_ = 0;
    std::array<std::int16_t, 4> parameters_{};
    RECT celExtent_{};
    Point situationStart_;
    std::int32_t counter_ = 0;

    bool firstEntry_ = true;
    bool leaveWhenOffStage_ = false;
    bool stepAgain_ = false;
    bool stopLoopOnExit_ = false;
    bool flipPending_ = false;
    bool discarded_ = false;
};
