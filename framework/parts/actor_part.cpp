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
    actor_ = GetMoxApp().GetMedia().GetStage()->CreateObject(
        {.kind = kActorKind, .definitionId = definition.id, .module = definition.module});
    if (!actor_)
        ThrowStatus(StatusNoMemory);

    const RECT box = GetAbsoluteRect();
    actor_->SetPlacement(0, &box);
    actor_->GetSprite()->SetAutoRedraw(true);
    actor_->RestartBehaviour();
}

// Without its children, here and in Draw: placing those is a director's work.
void CMoxActorPart::InvalidateActor() {
    RECT dirty{};
    actor_->AddDirtyTo(nullptr, &dirty, false);
    InvalidateArea(dirty);
    actor_->ResetDirty(false);
}

void CMoxActorPart::Draw(CMoxCanvas& canvas, const RECT& clip) {
    if (actor_)
        actor_->DrawTo(&clip, &canvas, false);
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
    actor_.reset();
    CMoxPart::OnDeactivate(context);
}

void CMoxActorPart::OnTick(CMoxEventContext& /*context*/) {
    if (!actor_)
        return;
    std::ignore = actor_->Update();
    if (actor_->IsDiscarded()) {
        actor_->Hide(false);
        InvalidateActor();
        actor_.reset();
    } else if (actor_->IsFinished()) {
        actor_->RestartBehaviour();
    }
}

void CMoxActorPart::OnTickDone(CMoxEventContext& /*context*/) {
    if (actor_)
        InvalidateActor();
}
