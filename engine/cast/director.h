// Runs a cast. It makes the members from a cast list, lets those that wait enter in turn, updates
// and draws the active ones, tests their contacts, and may follow a script of its own.
//
// A member that is deleted during a DeletionHold, as by its own script, is retired: it leaves the
// cast at once, and is destroyed when the update is over.
#pragma once

#include <memory>
#include <optional>

#include "engine/cast/layer_list.h"
#include "engine/cast/object_registry.h"
#include "engine/core/owned_list.h"
#include "engine/formats/cast_list.h"
#include "engine/scripts/director_script.h"
#include "toolkit/core/res_file_selector.h"

// A director that fails is in kStateFailed for one update, and idle after that.
constexpr StateId kStateLoading = -100;
constexpr StateId kStateFailed = -99;
constexpr StateId kStateRunning = -98;

class CMoxDirector : public CMoxStateMachine {
public:
    // For SetMaxActive.
    static constexpr int kAllMembers = -1;

    CMoxDirector() = default;
    ~CMoxDirector() override;

    // Comes before all else. The stage must outlive the director. A script id below 1 means none.
    Status AttachToStage(CMoxStage* stage, int scriptId, bool shareCels);
    virtual Status EnableCelSharing();

    void OnNotify(CMoxNotifier& sender, int message, int parameter) override;
    Status HandleCommand(CommandCode code, CommandBlock& block) override;
    Status EnterState(StateId state) override;
    Status RunState() override;
    Status ExitState(StateId state) override;
    virtual Status RunScript();

    // Loading a cast at once. After a failure, the members made before it stay.

    virtual Status LoadCastList(int id, int module);
    virtual Status CreateCast(const CastList& list);

    // Loading it in slices: BeginLoad or SetCastList, LoadCastSlice until all are made, EndLoad.

    virtual Status BeginLoad(int id);
    virtual Status SetCastList(const CastList& list);
    virtual Status LoadCastSlice(int ticks, int& loaded);
    virtual Status EndLoad();

    // StatusUnsupported, and 100 percent, once the load is done.
    virtual Status GetProgress(int& percent) const;
    virtual bool IsDone() const { return m_done; }

    // Single members. A prop that is flat lives on only in the backdrop, and gives a null member.

    virtual Status NewObject(const ObjectTemplate& record, CMoxStage& stage,
                             std::unique_ptr<CMoxCastMember>& object);
    virtual Status CreateMember(const ObjectTemplate& record, CMoxCastMember*& member);
    virtual Status CreateMemberEx(const ObjectTemplate& record, CMoxCastMember*& member,
                                  bool activate);

    // These leave a member of an unknown kind with the caller.
    virtual Status AddMember(std::unique_ptr<CMoxCastMember>&& member);
    virtual Status AddMemberEx(std::unique_ptr<CMoxCastMember>&& member, bool activate);

    // Hides a member and hands it over; null for one that is not the director's.
    virtual std::unique_ptr<CMoxCastMember> RemoveMember(CMoxCastMember& member);
    virtual void DeleteMember(CMoxCastMember& member);

    // Deletes the whole cast.
    virtual Status Reset();

    // Props are not counted among these. Positions start at 1.
    virtual int MemberCount() const { return static_cast<int>(m_members.size()); }
    virtual CMoxCastMember* GetMember(int position) const { return ObjectAt(m_members, position); }

    // kActorKind searches all members but the props, and kRangeMemberKind those.
    virtual CMoxCastMember* FindMember(int kind, int id, int module) const;

    // Who is on stage.

    virtual void SetMaxActive(int count) { m_maxActive = count; }
    virtual void SetAutoRefill(bool refill) { m_autoRefill = refill; }
    virtual void SetAutoRedraw(bool redraw) { m_autoRedraw = redraw; }
    virtual const MemberList& GetActiveList() const { return m_active; }
    virtual const MemberList& GetWaitingList() const { return m_waiting; }
    virtual CMoxCastMember* FirstWaiting() const { return m_waiting.First(); }

    virtual Status FillCast();
    virtual Status ActivateNext();
    virtual Status Activate(CMoxCastMember& member);
    virtual Status UpdateActive();
    virtual void CommandActive(CommandCode code, CommandBlock& block);

    // Says whether it found any. It skips the successor of each, so call it until it finds none.
    virtual bool RemoveFinished();
    virtual Status ReturnToWaiting(CMoxCastMember& member) { return m_waiting.Append(&member); }

    // Contacts.

    virtual void SetContactChecks(bool check) { m_contactChecks = check; }
    virtual Status RegisterAll();
    virtual Status RegisterObject(const CMoxCastMember& object);
    virtual void ResolveAllContacts();
    virtual void ResolveContacts(CMoxCastMember& member);

    // Entries count from 1. The partner is written only for a hit.
    virtual bool TestContact(CMoxCastMember* actor, int entry, CMoxCastMember*& partner) const;

    // The picture.

    virtual CMoxLayerList* GetLayerList() const { return m_layers.get(); }
    virtual CMoxCastMember* HitTest(int v, int h, int layerPosition) const;
    virtual void Draw(const RECT* clip, CMoxCanvas* canvas) { m_layers->DrawAllTo(clip, canvas); }
    virtual void CollectDirty(HRGN region, RECT* rect);
    virtual void SetDirtyModeAll(DirtyMode mode);
    virtual void ShowAll();
    virtual void HideAll();
    virtual void HideRangeMembers();

private:
    using OwnMembers = OwnedList<CMoxCastMember>;

    // The tick budget of a slice that nobody has given one.
    static constexpr int kSliceTicks = 60;

    Status StartEmpty();
    Status RunCurrentState();
    Status RunLoading();

    Status LoadCastByCommand(const CommandBlock& block);
    Status ContinueLoad(CommandBlock& block);
    Status CompleteCast();
    void ForgetCastList();

    Status AddPerformer(std::unique_ptr<CMoxCastMember> member);
    Status AddProp(std::unique_ptr<CMoxCastMember> member);
    std::unique_ptr<CMoxCastMember> TakeOut(CMoxCastMember& member);
    void Unlist(CMoxCastMember& member);
    bool DeleteDiscarded();
    void DestroyRetired();

    // Members can change the list. Those that they add behind its old end are not visited.
    void ForEachActive(auto visit) {
        for (int position = 1, count = m_active.GetCount(); position <= count; ++position) {
            if (CMoxCastMember* member = m_active.GetAt(position))
                visit(*member);
        }
    }

    CMoxStage* m_stage = nullptr;
    std::unique_ptr<CMoxLayerList> m_layers;
    std::unique_ptr<CMoxObjectRegistry> m_registry;
    std::unique_ptr<CMoxDirectorScript> m_script;
    RECT m_vacated{};  // by a cast that has been reset

    OwnMembers m_members;
    OwnMembers m_props;
    OwnMembers m_retired;
    MemberList m_active;
    MemberList m_waiting;

    std::optional<CastList> m_castList;
    bool m_castListFromResource = false;
    int m_loaded = 0;
    bool m_done = false;

    int m_maxActive = kAllMembers;
    bool m_contactChecks = false;
    bool m_autoRefill = false;
    bool m_autoRedraw = false;
    bool m_shareCels = true;
};
