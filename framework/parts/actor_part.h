// One actor of the sprite engine, which has the part's rectangle as its box and enters anew
// whenever it has left. It exists only while its page is shown, and moves only while the page
// window ticks.
#pragma once

#include <memory>

#include "framework/parts/actor_info.h"
#include "framework/tree/part.h"

class CMoxCastMember;

class CMoxActorPart : public CMoxPart {
public:
    explicit CMoxActorPart(const CMoxActorInfo& info);
    ~CMoxActorPart() override;

    // Null while there is none.
    CMoxCastMember* GetActor() const { return m_actor.get(); }

protected:
    void Draw(CMoxCanvas& canvas, const RECT& clip) override;

    const MessageMap& GetMessageMap() const override;
    void OnActivate(CMoxEventContext& context);
    void OnDeactivate(CMoxEventContext& context);
    void OnTick(CMoxEventContext& context);
    void OnTickDone(CMoxEventContext& context);

private:
    void CreateActor();
    void InvalidateActor();

    std::unique_ptr<CMoxCastMember> m_actor;
};
