#include "framework/parts/actor_part.h"

#include <tuple>

#include "engine/cast/cast_member.h"
#include "engine/stage/stage.h"
#include "framework/host/app.h"
#include "framework/host/throw_status.h"

std::unique_ptr<CMoxPart> CMoxActorInfo::CreatePart() const {
    return std::make_unique<CMoxActorPart>(*this);
}

CMoxActorPart::CMoxActorPart(const CMoxActorInfo& info) : CMoxPart(info) {}

CMoxActorPart::~CMoxActorPart() = default;

void CMoxActorPart::CreateActor() {
    const CMoxResRef& definition = InfoAs<CMoxActorInfo>().definition;
    if (definition.id == 0)
        return;
    m_actor = GetMoxApp().GetMedia().GetStage()->CreateObject(
        {.kind = kActorKind, .definitionId = definition.id, .module = definition.module});
    if (!m_actor)
        ThrowStatus(StatusNoMemory);

    const RECT box = GetAbsoluteRect();
    m_actor->SetPlacement(0, &box);
    m_actor->GetSprite()->SetAutoRedraw(true);
    m_actor->RestartBehaviour();
}

// Without its children, here and in Draw: placing those is a director's work.
void CMoxActorPart::InvalidateActor() {
    RECT dirty{};
    m_actor->AddDirtyTo(nullptr, &dirty, false);
    InvalidateArea(dirty);
    m_actor->ResetDirty(false);
}

void CMoxActorPart::Draw(CMoxCanvas& canvas, const RECT& clip) {
    if (m_actor)
        m_actor->DrawTo(&clip, &canvas, false);
}

const MessageMap& CMoxActorPart::GetMessageMap() const {
    static const MessageMap map{
        CMoxPart::GetMessageMap(),
        {
            On<&CMoxActorPart::OnActivate>(PN_BROADCAST, PBC_ACTIVATE),
            On<&CMoxActorPart::OnDeactivate>(PN_BROADCAST, PBC_DEACTIVATE),
            On<&CMoxActorPart::OnTick>(PN_BROADCAST, PBC_TICK),
            On<&CMoxActorPart::OnTickDone>(PN_BROADCAST, PBC_TICKDONE),
        },
    };
    return map;
}

void CMoxActorPart::OnActivate(CMoxEventContext& context) {
    CMoxPart::OnActivate(context);
    CreateActor();
}

void CMoxActorPart::OnDeactivate(CMoxEventContext& context) {
    m_actor.reset();
    CMoxPart::OnDeactivate(context);
}

void CMoxActorPart::OnTick(CMoxEventContext& /*context*/) {
    if (!m_actor)
        return;
    std::ignore = m_actor->Update();
    if (m_actor->IsDiscarded()) {
        m_actor->Hide(false);
        InvalidateActor();
        m_actor.reset();
    } else if (m_actor->IsFinished()) {
        m_actor->RestartBehaviour();
    }
}

void CMoxActorPart::OnTickDone(CMoxEventContext& /*context*/) {
    if (m_actor)
        InvalidateActor();
}
