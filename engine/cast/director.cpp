#include "engine/cast/director.h"

#include <tuple>
#include <utility>

#include "engine/stage/stage.h"

CMoxDirector::~CMoxDirector() {
    m_members.clear();
    m_props.clear();
    m_retired.clear();
    if (m_stage && m_stage->GetLayerList() == m_layers.get())
        m_stage->SetLayerList(nullptr);
}

Status CMoxDirector::AttachToStage(CMoxStage* stage, int scriptId, bool shareCels) {
    if (!stage)
        return StatusUnsupported;
    m_stage = stage;
    if (const Status status = StartEmpty(); Failed(status))
        return status;
    if (scriptId > 0) {
        m_script = std::make_unique<CMoxDirectorScript>();
        if (const Status status = m_script->Bind(scriptId, this); Failed(status))
            return status;
    }

    StartIn(kStateLoading);
    m_contactChecks = true;
    m_autoRefill = true;
    m_shareCels = shareCels;
    SetMaxActive(kAllMembers);
    return EnableCelSharing();
}

Status CMoxDirector::StartEmpty() {
    constexpr int kListCapacity = 20;
    m_layers = std::make_unique<CMoxLayerList>();
    m_stage->SetLayerList(m_layers.get());
    m_registry = std::make_unique<CMoxObjectRegistry>();
    if (Failed(m_active.Init(kListCapacity)) || Failed(m_waiting.Init(kListCapacity)))
        return StatusNoMemory;
    return m_layers->Init(DirtyMode::Rectangle);
}

Status CMoxDirector::EnableCelSharing() {
    if (!m_shareCels)
        return StatusOk;
    if (!m_stage->GetCelCache()) {
        if (const Status status = m_stage->CreateCelCache(); Failed(status))
            return status;
    }
    m_stage->SetShareCels(true);
    return StatusOk;
}

Status CMoxDirector::Reset() {
    for (OwnMembers* list : {&m_members, &m_props}) {
        for (auto& member : std::exchange(*list, {})) {
            member->Hide(true);
            m_retired.push_back(std::move(member));
        }
    }
    m_layers->CollectDirty(nullptr, &m_vacated);
    if (m_castListFromResource)
        ForgetCastList();

    const Status status = StartEmpty();
    DestroyRetired();
    m_done = false;
    SetMaxActive(kAllMembers);
    return status;
}

// Children report their end too, by way of their parents.
void CMoxDirector::OnNotify(CMoxNotifier& sender, int message, int parameter) {
    if (auto* member = dynamic_cast<CMoxCastMember*>(&sender); member && message == kMemberDeleted)
        Unlist(*member);
    CMoxStateMachine::OnNotify(sender, message, parameter);
}

Status CMoxDirector::HandleCommand(CommandCode code, CommandBlock& block) {
    switch (code) {
    case CommandCode::TestContact:
        block.result = TestContact(block.object, block.p0lo(), block.object);
        return StatusOk;
    case CommandCode::SetContactChecks:
        SetContactChecks(block.p0hi() != 0);
        return StatusOk;
    case CommandCode::SetAutoRefill:
        SetAutoRefill(block.p0hi() != 0);
        return StatusOk;
    case CommandCode::SetMaxActive:
        SetMaxActive(block.p0hi());
        return StatusOk;
    case CommandCode::Relayer:
        if (block.object)
            std::ignore = m_layers->Relayer(*block.object, block.p0lo() == 0);
        return StatusOk;
    case CommandCode::IsDone:
        block.result = m_done;
        return StatusOk;
    case CommandCode::Reset:
        return Reset();
    case CommandCode::LoadCast:
        return LoadCastByCommand(block);
    case CommandCode::ContinueLoad:
        return ContinueLoad(block);
    case CommandCode::EndLoad:
        return EndLoad();
    case CommandCode::UpdateActive:
        return UpdateActive();
    case CommandCode::FillCast:
        return FillCast();
    default:
        return CMoxStateMachine::HandleCommand(code, block);
    }
}

Status CMoxDirector::EnterState(StateId state) {
    if (state < kFirstSituation)
        return StatusOk;
    if (!m_script)
        return StatusUnsupported;
    ResetRect();
    m_script->EnterSituation(state);
    return m_script->RunEntryActions();
}

Status CMoxDirector::RunState() {
    const Status status = RunCurrentState();
    if (Failed(status))
        std::ignore = SetState(kStateFailed);
    DestroyRetired();
    return status;
}

Status CMoxDirector::RunCurrentState() {
    if (GetState() >= 0) {
        const Status status = m_script ? m_script->RunTickActions() : StatusUnsupported;
        return Failed(status) ? status : RunScript();
    }

    switch (GetState()) {
    case kStateLoading:
        return RunLoading();
    case kStateFailed:
        return SetState(kStateIdle);
    case kStateRunning:
        return UpdateActive();
    default:
        return StatusOk;
    }
}

Status CMoxDirector::RunLoading() {
    if (m_script)
        return SetState(kFirstSituation);
    if (m_done || !m_castList) {
        const Status status = FillCast();
        return Failed(status) ? status : SetState(kStateRunning);
    }

    int loaded = 0;
    if (const Status status = LoadCastSlice(kSliceTicks, loaded); Failed(status))
        return status;
    return m_castList && loaded == std::ssize(*m_castList) ? EndLoad() : StatusOk;
}

Status CMoxDirector::ExitState(StateId state) {
    return state >= kFirstSituation && m_script ? m_script->RunExitActions() : StatusOk;
}

Status CMoxDirector::RunScript() {
    if (!m_script)
        return StatusUnsupported;
    return m_script->CheckRules() ? SetState(m_script->GetNextSituation()) : StatusOk;
}

CMoxCastMember* CMoxDirector::HitTest(int v, int h, int layerPosition) const {
    return m_layers->HitTest(v, h, layerPosition);
}

void CMoxDirector::CollectDirty(HRGN region, RECT* rect) {
    m_layers->CollectDirty(region, rect);
    if (rect)
        *rect = Union(*rect, std::exchange(m_vacated, {}));
}

void CMoxDirector::SetDirtyModeAll(DirtyMode mode) {
    for (const auto& member : m_members) {
        member->ResetDirty(false);
        member->SetDirtyMode(mode);
        member->ResetDirty(false);
    }
}

void CMoxDirector::ShowAll() {
    ForEachActive([](CMoxCastMember& member) { member.Show(false); });
}

void CMoxDirector::HideAll() {
    ForEachActive([](CMoxCastMember& member) { member.Hide(false); });
}

void CMoxDirector::HideRangeMembers() {
    for (const auto& prop : m_props)
        prop->Hide(false);
}
