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
    CMoxActor() { m_kind = kActorKind; }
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
    bool IsDiscarded() const override { return m_discarded; }

    // Draws one of its script's behaviours, and enters the stage anew.
    void RestartBehaviour() override;

    // Chooses the facing and the place of an entry.
    Status Step() override;
    void DepthFromBottom() override;

    // Moves on when a rule of the script is met, or leaves when the actor is out of its box.
    virtual Status CheckScript();

    // Whether the last step of the current sequence changed the frame or the place.
    virtual bool SequenceMoved() const { return m_sequences.CurrentMoved(); }

    // Goes to where walking on in steps of `step` pixels ends just `gap` pixels before the member.
    virtual void Approach(const CMoxCastMember* member, int gap, int step);

    // Makes the looping sound end with the current situation.
    virtual void StopLoopOnExit() { m_stopLoopOnExit = true; }

    // Null for an actor without a contact table.
    std::vector<Contact>* GetContacts() { return m_contacts ? &*m_contacts : nullptr; }

    // Whom the last contact test met; null when nobody, or when that member has been deleted.
    CMoxCastMember* GetContactPartner() const { return m_contactPartner.get(); }
    void SetContactPartner(const CMoxCastMember* partner) { m_contactPartner = MemberRef{partner}; }

    // Kept for the actor's user.
    const std::array<std::int16_t, 4>& GetParameters() const { return m_parameters; }
    const RECT& GetCelExtent() const { return m_celExtent; }
    Point GetSituationStart() const { return m_situationStart; }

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

    ActorDefinition m_definition;
    CMoxActorScript m_script;
    CMoxSequenceList m_sequences;
    OwnedList<CMoxCastMember> m_ownChildren;
    std::optional<std::vector<Contact>> m_contacts;
    MemberRef m_contactPartner;

    StageRange m_entryV;
    StageRange m_entryH;
    Point m_templatePosition;
    int m_templateDirection = 0;
    int m_depthOffset = 0;
    std::array<std::int16_t, 4> m_parameters{};
    RECT m_celExtent{};
    Point m_situationStart;
    std::int32_t m_counter = 0;

    bool m_firstEntry = true;
    bool m_leaveWhenOffStage = false;
    bool m_stepAgain = false;
    bool m_stopLoopOnExit = false;
    bool m_flipPending = false;
    bool m_discarded = false;
};
