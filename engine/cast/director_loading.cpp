// How the director makes a cast from a cast list.
#include <cstdlib>
#include <tuple>

#include "engine/cast/director.h"
#include "engine/stage/load_record.h"
#include "engine/stage/module_folder.h"
#include "engine/stage/stage.h"
#include "toolkit/core/ticks.h"

namespace {

constexpr int kAllLoaded = 100;
constexpr std::uint32_t kSeedCount = 65535;

}  // namespace

Status CMoxDirector::LoadCastList(int id, int module) {
    CMoxResFileSelector selector{stage_->GetModuleFolder()};
    if (const Status status = selector.Select(module); Failed(status))
        return status;
    CastList list;
    if (const Status status = LoadRecord(kResCastList, id, ReadCastList, list); Failed(status))
        return status;
    return CreateCast(list);
}

Status CMoxDirector::CreateCast(const CastList& list) {
    std::srand(Ticks() % kSeedCount);
    for (const ObjectTemplate& record : list) {
        CMoxCastMember* member = nullptr;
        if (const Status status = CreateMember(record, member); Failed(status))
            return status;
    }
    return CompleteCast();
}

Status CMoxDirector::BeginLoad(int id) {
    CastList list;
    if (const Status status = LoadRecord(kResCastList, id, ReadCastList, list); Failed(status))
        return status;
    const Status status = SetCastList(list);
    castListFromResource_ = true;
    return status;
}

Status CMoxDirector::SetCastList(const CastList& list) {
    ForgetCastList();
    castList_ = list;
    return StatusOk;
}

Status CMoxDirector::LoadCastSlice(int ticks, int& loaded) {
    const std::uint32_t start = Ticks();
    Status status = StatusOk;
    while (castList_ && loaded_ < std::ssize(*castList_) &&
           TimeDifference(Ticks(), start) < ticks) {
        CMoxCastMember* member = nullptr;
        status = CreateMember((*castList_)[loaded_], member);
        if (Failed(status))
            break;
        ++loaded_;
    }
    loaded = loaded_;
    return status;
}

Status CMoxDirector::EndLoad() {
    if (!castList_)
        return StatusOk;
    ForgetCastList();
    return CompleteCast();
}

Status CMoxDirector::GetProgress(int& percent) const {
    percent = kAllLoaded;
    if (done_)
        return StatusUnsupported;
    if (castList_ && !castList_->empty())
        percent = loaded_ * kAllLoaded / static_cast<int>(castList_->size());
    return StatusOk;
}

Status CMoxDirector::LoadCastByCommand(const CommandBlock& block) {
    SetAutoRefill(block.p1hi() != 0);
    SetContactChecks(block.p1lo() != 0);
    if (block.p0lo() == 0)
        return LoadCastList(block.p0hi(), kCurrentModule);

    if (const Status status = BeginLoad(block.p0hi()); Failed(status))
        return status;

    // A member that fails here fails again in the next slice, which reports it.
    int loaded = 0;
    std::ignore = LoadCastSlice(kSliceTicks, loaded);
    return StatusOk;
}

Status CMoxDirector::ContinueLoad(CommandBlock& block) {
    Status status = StatusOk;
    if (!done_) {
        int loaded = 0;
        if (status = LoadCastSlice(block.p0hi(), loaded); Failed(status))
            return status;
        int percent = 0;
        std::ignore = GetProgress(percent);
        if (percent == kAllLoaded)
            status = EndLoad();
    }
    block.result = done_;
    return status;
}

Status CMoxDirector::CompleteCast() {
    if (contactChecks_) {
        if (const Status status = RegisterAll(); Failed(status))
            return status;
        ResolveAllContacts();
    }
    done_ = true;
    return StatusOk;
}

void CMoxDirector::ForgetCastList() {
    castList_.reset();
    castListFromResource_ = false;
    loaded_ = 0;
}

Status CMoxDirector::NewObject(const ObjectTemplate& record, CMoxStage& stage,
                               std::unique_ptr<CMoxCastMember>& object) {
    object = stage.CreateObject(record);
    return object ? StatusOk : StatusNoMemory;
}

Status CMoxDirector::CreateMember(const ObjectTemplate& record, CMoxCastMember*& member) {
    member = nullptr;
    CMoxResFileSelector selector{stage_->GetModuleFolder()};
    if (const Status status = selector.Select(record.module); Failed(status))
        return status;
    std::unique_ptr<CMoxCastMember> object;
    if (const Status status = NewObject(record, *stage_, object); Failed(status))
        return status;

    const MemberRef added{object.get()};
    if (const Status status = AddMember(std::move(object)); Failed(status))
        return status;
    member = added.get();
    return StatusOk;
}

Status CMoxDirector::CreateMemberEx(const ObjectTemplate& record, CMoxCastMember*& member,
                                    bool activate) {
    const Status status = CreateMember(record, member);
    return member && activate ? Activate(*member) : status;
}
