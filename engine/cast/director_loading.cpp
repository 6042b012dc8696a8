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
    CMoxResFileSelector selector{m_stage->GetModuleFolder()};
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
    m_castListFromResource = true;
    return status;
}

Status CMoxDirector::SetCastList(const CastList& list) {
    ForgetCastList();
    m_castList = list;
    return StatusOk;
}

Status CMoxDirector::LoadCastSlice(int ticks, int& loaded) {
    const std::uint32_t start = Ticks();
    Status status = StatusOk;
    while (m_castList && m_loaded < std::ssize(*m_castList) &&
           TimeDifference(Ticks(), start) < ticks) {
        CMoxCastMember* member = nullptr;
        status = CreateMember((*m_castList)[m_loaded], member);
        if (Failed(status))
            break;
        ++m_loaded;
    }
    loaded = m_loaded;
    return status;
}

Status CMoxDirector::EndLoad() {
    if (!m_castList)
        return StatusOk;
    ForgetCastList();
    return CompleteCast();
}

Status CMoxDirector::GetProgress(int& percent) const {
    percent = kAllLoaded;
    if (m_done)
        return StatusUnsupported;
    if (m_castList && !m_castList->empty())
        percent = m_loaded * kAllLoaded / static_cast<int>(m_castList->size());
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
    if (!m_done) {
        int loaded = 0;
        if (status = LoadCastSlice(block.p0hi(), loaded); Failed(status))
            return status;
        int percent = 0;
        std::ignore = GetProgress(percent);
        if (percent == kAllLoaded)
            status = EndLoad();
    }
    block.result = m_done;
    return status;
}

Status CMoxDirector::CompleteCast() {
    if (m_contactChecks) {
        if (const Status status = RegisterAll(); Failed(status))
            return status;
        ResolveAllContacts();
    }
    m_done = true;
    return StatusOk;
}

void CMoxDirector::ForgetCastList() {
    m_castList.reset();
    m_castListFromResource = false;
    m_loaded = 0;
}

Status CMoxDirector::NewObject(const ObjectTemplate& record, CMoxStage& stage,
                               std::unique_ptr<CMoxCastMember>& object) {
    object = stage.CreateObject(record);
    return object ? StatusOk : StatusNoMemory;
}

Status CMoxDirector::CreateMember(const ObjectTemplate& record, CMoxCastMember*& member) {
    member = nullptr;
    CMoxResFileSelector selector{m_stage->GetModuleFolder()};
    if (const Status status = selector.Select(record.module); Failed(status))
        return status;
    std::unique_ptr<CMoxCastMember> object;
    if (const Status status = NewObject(record, *m_stage, object); Failed(status))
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
