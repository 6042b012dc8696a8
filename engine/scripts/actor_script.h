// The script of an actor. Its rules watch the actor's moves, and its actions are written for an
// actor that faces right and down: the script turns them to the way the actor faces.
#pragma once

#include "engine/scripts/script.h"
#include "toolkit/core/point.h"

class CMoxActor;

class CMoxActorScript : public CMoxScript {
public:
    // Rules and percentages go by the box that the actor has at this moment.
    Status Bind(int id, CMoxActor* actor);

    // Distance rules measure from here. Entering a situation does the same.
    void MarkStart();

protected:
    Status LoadData(int id) override;
    void PrepareRule(Rule& rule) override;
    void AfterPrepare() override { MarkStart(); }
    bool TestRule(Rule& rule) override;
    Status DoAction(const Action& action, bool& goOn) override;

private:
    bool PassesGate(Rule& rule) const;
    bool IsNear(Edge edge, int distance) const;
    bool TakeSignal(const Rule& rule);
    bool Meets(int entry);

    CommandBlock BlockFor(const Action& action) const;
    void PrepareMoveTo(CommandBlock& block) const;
    void PrepareMoveBy(CommandBlock& block, bool inPercent) const;
    void PrepareObject(CommandBlock& block, int selector) const;
    const CMoxCastMember* MoveReference(int selector) const;
    Status Send(const Action& action, CommandBlock& block);

    CMoxActor* m_actor = nullptr;
    RECT m_box{};
    Point m_start;
};
