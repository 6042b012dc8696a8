// The interpreter of behaviour scripts. Its owner enters a situation and runs the entry actions; at
// every tick it runs the tick actions and checks the rules; and it runs the exit actions when it
// moves on. Derived classes say what the rules test and where the actions go.
#pragma once

#include <vector>

#include "engine/core/state_machine.h"
#include "engine/formats/script_record.h"

class CMoxScript : Pinned {
public:
    virtual ~CMoxScript() = default;

    // Loads the script and selects its first behaviour.
    Status Bind(int id);

    int GetBehaviourCount() const { return static_cast<int>(m_behaviours.size()); }

    // All three count from 1, and a number that names nothing changes nothing. A situation stays
    // current until another is entered, even when the behaviour changes.
    virtual void SelectBehaviour(int number);
    virtual void EnterSituation(int number);
    virtual void ArmRule(int number);

    // A list ends at an action that fails, or whose result says so. Actions that lead back to
    // themselves without end fail with StatusUnsupported.
    virtual Status RunEntryActions();
    virtual Status RunExitActions();

    // Here the owner's own SetState is a jump: it ends the list and decides the next CheckRules.
    virtual Status RunTickActions();

    // Whether it is time to move on, to GetNextSituation.
    virtual bool CheckRules();
    virtual StateId GetNextSituation() const { return m_nextSituation; }

protected:
    virtual Status LoadData(int /*id*/) { return StatusUnsupported; }
    virtual void PrepareRules();
    virtual void PrepareRule(Rule& /*rule*/) {}
    virtual void AfterPrepare() {}
    virtual bool TestRule(Rule& /*rule*/) { return false; }
    virtual void ChooseNext(const Rule& rule);
    virtual Status DoAction(const Action& /*action*/, bool& /*goOn*/) { return StatusOk; }

    // For LoadData: reads a resource of the current module.
    Status LoadResourceOfType(int type, int id);

    // For DoAction: whether the block has a number where the command takes an object or rectangle.
    static bool HasNumberForPointer(CommandCode code, const CommandBlock& block);

    // For DoAction: acts on a command's result, and says whether the list goes on.
    bool TestResult(const Action& action, int result);

private:
    Status RunActions(const std::vector<Action> Situation::*list);
    int SituationCount() const;
    int SituationAfter(const Rule& rule) const;

    ScriptRecord m_behaviours;
    Behaviour* m_behaviour = nullptr;
    Situation* m_situation = nullptr;
    int m_situationNumber = 0;
    StateId m_nextSituation = 0;
    std::optional<StateId> m_jump;
};
