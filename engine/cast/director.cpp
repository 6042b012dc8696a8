#include "engine/cast/director.h"

#include <tuple>
#include <utility>

#include "engine/stage/stage.h"

CMoxDirector::~CMoxDirector() {
    members_.clear();
    props_.clear();
    retired_.clear();
    if (stage_ && stage_->GetLayerList() == layers_.get())
        stage_->SetLayerList(nullptr);
}

Status CMoxDirector::AttachToStage(CMoxStage* stage, int scriptId, bool shareCels) {
    if (!stage)
        return StatusUnsupported;
    stage_ = stage;
    if (const Status status = StartEmpty(); Failed(status))
        return status;
    if (scriptId > 0) {
        script_ = std::make_unique<CMoxDirectorScript>();
        if (const Status status = script_->Bind(scriptId, this); Failed(status))
            return status;
    }

    StartIn(kStateLoading);
    contactChecks_ = true;
    autoRefill_ = true;
    shareCels_ = shareCels;
    SetMaxActive(kAllMembers);
    return EnableCelSharing();
}

Status CMoxDirector::StartEmpty() {
    constexpr int kListCapacity = 20;
    layers_ = std::make_unique<CMoxLayerList>();
    stage_->SetLayerList(layers_.get());
    registry_ = std::make_unique<CMoxObjectRegistry>();
    if (Failed(active_.Init(kListCapacity)) || Failed(waiting_.Init(kListCapacity)))
        return StatusNoMemory;
    return layers_->Init(DirtyMode::Rectangle);
}

Status CMoxDirector::EnableCelSharing() {
    if (!shareCels_)
        return StatusOk;
    if (!stage_->GetCelCache()) {
        if (const Status status = stage_->CreateCelCache(); Failed(status))
            return status;
    }
    stage_->SetShareCels(true);
    return StatusOk;
}

Status CMoxDirector::Reset() {
    for (OwnMembers* list : {&members_, &props_}) {
        for (auto& member : std::exchange(*list, {})) {
            member->Hide(true);
            retired_.push_back(std::move(member));
        }
    }
    layers_->CollectDirty(nullptr, &vacated_);
    if (castListFromResource_)
        ForgetCastList();

    const Status status = StartEmpty();
    DestroyRetired();
    done_ = false;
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
            std::ignore = layers_->Relayer(*block.object, block.p0lo() == 0);
        return StatusOk;
    case CommandCode::IsDone:
        block.result = done_;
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
    if (!script_)
        return StatusUnsupported;
    ResetRect();
    script_->EnterSituation(state);
    return script_->RunEntryActions();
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
        const Status status = script_ ? script_->RunTickActions() : StatusUnsupported;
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
    if (script_)
        return SetState(kFirstSituation);
    if (done_ || !castList_) {
        const Status status = FillCast();
        return Failed(status) ? status : SetState(kStateRunning);
    }

    int loaded = 0;
    if (const Status status = LoadCastSlice(kSliceTicks, loaded); Failed(status))
        return status;
    return castList_ && loaded == std::ssize(*castList_) ? EndLoad() : StatusOk;
}

Status CMoxDirector::ExitState(StateId state) {
    return state >= kFirstSituation && script_ ? script_->RunExitActions() : StatusOk;
}

Status CMoxDirector::RunScript() {
    if (!script_)
        return StatusUnsupported;
    return script_->CheckRules() ? SetState(script_->GetNextSituation()) : StatusOk;
}

CMoxCastMember* CMoxDirector::HitTest(int v, int h, int layerPosition) const {
    return layers_->HitTest(v, h, layerPosition);
}

void CMoxDirector::CollectDirty(HRGN region, RECT* rect) {
    layers_->CollectDirty(region, rect);
    if (rect)
        *rect = Union(*rect, std::exchange(vacated_, {}));
}

void CMoxDirector::SetDirtyModeAll(DirtyMode mode) {
    for (const auto& member : members_) {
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
    for (const auto& prop : props_)
        prop->Hide(false);
}
