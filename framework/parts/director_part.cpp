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
    m_director = std::move(director);
}

void CMoxDirectorPart::Draw(CMoxCanvas& canvas, const RECT& clip) {
    if (!m_director)
        return;
    if (CMoxBackdropBase* backdrop = GetMoxApp().GetMedia().GetStage()->GetBackdrop())
        backdrop->DrawInto(clip, &canvas);
    m_director->Draw(&clip, &canvas);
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
    std::ignore = m_director->Update();
    std::ignore = m_director->Update();
}

void CMoxDirectorPart::OnDeactivate(CMoxEventContext& context) {
    m_director.reset();
    CMoxPart::OnDeactivate(context);
}

void CMoxDirectorPart::OnTick(CMoxEventContext& /*context*/) {
    if (m_director)
        std::ignore = m_director->Update();
}

void CMoxDirectorPart::OnTickDone(CMoxEventContext& /*context*/) {
    if (!m_director)
        return;
    RECT dirty{};
    m_director->CollectDirty(nullptr, &dirty);
    InvalidateArea(dirty);
}
