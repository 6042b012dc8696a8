#include "toolkit/core/resource.h"

#include <utility>

#include "toolkit/core/memory.h"

CMoxResource::CMoxResource(int id, ResourceType type, HMODULE module)
    : id_(id), type_(std::move(type)), module_(module) {}

void CMoxResource::Set(int id, const ResourceType& type, HMODULE module) {
    id_ = id;
    module_ = module;
    SetType(type);
}

void CMoxResource::SetNum(int id, int type, HMODULE module) {
    id_ = id;
    module_ = module;
    SetNumType(type);
}

HMODULE CMoxResource::GetModule() const {
    return module_ ? module_ : CurrentResModule();
}

void CMoxResource::Find() {
    found_ = type_.Find(GetModule(), id_);
}

void CMoxResource::Load() {
    if (found_)
        loaded_ = {nullptr, LoadResource(GetModule(), found_), Size()};
}

std::optional<ByteView> CMoxResource::Lock() {
    if (loaded_ && !locked_)
        locked_ = CMoxResFile::LockResource(loaded_);
    return locked_;
}

std::optional<ByteView> CMoxResource::FindLoadLock() {
    Find();
    Load();
    return Lock();
}

void CMoxResource::Free() {
    if (locked_)
        Unlock();
    CMoxResFile::FreeResource(loaded_);
}

void CMoxResource::Reset() {
    Free();
    found_ = nullptr;
}

std::size_t CMoxResource::Size() const {
    return found_ ? SizeofResource(GetModule(), found_) : 0;
}

UniqueGlobal CMoxResource::CopyToGlobal() {
    UniqueGlobal copy = CopyResourceToHandle(loaded_.handle, loaded_.size);
    if (copy)
        Free();
    return copy;
}
