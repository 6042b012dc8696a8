#include "framework/parts/director_part.h"

#include <tuple>
#include <utility>

#include "engine/cast/director.h"
#include "engine/sprites/backdrop.h"
#include "engine/stage/stage.h"
#include "framework/host/app.h"
#include "framework/host/throw_status.h"

std::unique_ptr<CMoxPart> CMoxDirectorInfo::CreatePart() const {
    return std::make_unique<CMoxDirectorPart>(*this);
}

CMoxDirectorPart::CMoxDirectorPart(const CMoxDirectorInfo& info) : CMoxPart(info) {}

CMoxDirectorPart::~CMoxDirectorPart() = default;

void CMoxDirectorPart::CreateDirector() {
    auto director = std::make_unique<CMoxDirector>();
    ThrowIfFailed(director->AttachToStage(GetMoxApp().GetMedia().GetStage(), 0, true));
    director->SetAutoRedraw(true);
    if (const CMoxResRef& list = InfoAs<CMoxDirectorInfo>().castList; list.id != 0) {
        ThrowIfFailed(director->LoadCastList(list.id, list.module));
        ThrowIfFailed(director->FillCast());
    }
    director_ = std::move(director);
}

void CMoxDirectorPart::Draw(CMoxCanvas& canvas, const RECT& clip) {
    if (!director_)
        return;
    if (CMoxBackdropBase* backdrop = GetMoxApp().GetMedia().GetStage()->GetBackdrop())
        backdrop->DrawInto(clip, &canvas);
    director_->Draw(&clip, &canvas);
}

const MessageMap& CMoxDirectorPart::GetMessageMap() const {
    static const MessageMap map{
        CMoxPart::GetMessageMap(),
        {
            On<&CMoxDirectorPart::OnActivate>(PN_BROADCAST, PBC_ACTIVATE),
            On<&CMoxDirectorPart::OnDeactivate>(PN_BROADCAST, PBC_DEACTIVATE),
            On<&CMoxDirectorPart::OnTick>(PN_BROADCAST, PBC_TICK),
            On<&CMoxDirectorPart::OnTickDone>(PN_BROADCAST, PBC_TICKDONE),
        },
    };
    return map;
}

void CMoxDirectorPart::OnActivate(CMoxEventContext& context) {
    CMoxPart::OnActivate(context);
    CreateDirector();

    // One update starts the director running, and one puts the actors in their first situations.
    std::ignore = director_->Update();
    std::ignore = director_->Update();
}

void CMoxDirectorPart::OnDeactivate(CMoxEventContext& context) {
    director_.reset();
    CMoxPart::OnDeactivate(context);
}

void CMoxDirectorPart::OnTick(CMoxEventContext& /*context*/) {
    if (director_)
        std::ignore = director_->Update();
}

void CMoxDirectorPart::OnTickDone(CMoxEventContext& /*context*/) {
    if (!director_)
        return;
    RECT dirty{};
    director_->CollectDirty(nullptr, &dirty);
    InvalidateArea(dirty);
}
