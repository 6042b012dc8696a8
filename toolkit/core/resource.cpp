#include "toolkit/core/resource.h"

#include <utility>

#include "toolkit/core/memory.h"

CMoxResource::CMoxResource(int id, ResourceType type, HMODULE module)
    : m_id(id), m_type(std::move(type)), m_module(module) {}

void CMoxResource::Set(int id, const ResourceType& type, HMODULE module) {
    m_id = id;
    m_module = module;
    SetType(type);
}

void CMoxResource::SetNum(int id, int type, HMODULE module) {
    m_id = id;
    m_module = module;
    SetNumType(type);
}

HMODULE CMoxResource::GetModule() const {
    return m_module ? m_module : CurrentResModule();
}

void CMoxResource::Find() {
    m_found = m_type.Find(GetModule(), m_id);
}

void CMoxResource::Load() {
    if (m_found)
        m_loaded = {nullptr, LoadResource(GetModule(), m_found), Size()};
}

std::optional<ByteView> CMoxResource::Lock() {
    if (m_loaded && !m_locked)
        m_locked = CMoxResFile::LockResource(m_loaded);
    return m_locked;
}

std::optional<ByteView> CMoxResource::FindLoadLock() {
    Find();
    Load();
    return Lock();
}

void CMoxResource::Free() {
    if (m_locked)
        Unlock();
    CMoxResFile::FreeResource(m_loaded);
}

void CMoxResource::Reset() {
    Free();
    m_found = nullptr;
}

std::size_t CMoxResource::Size() const {
    return m_found ? SizeofResource(GetModule(), m_found) : 0;
}

UniqueGlobal CMoxResource::CopyToGlobal() {
    UniqueGlobal copy = CopyResourceToHandle(m_loaded.handle, m_loaded.size);
    if (copy)
        Free();
    return copy;
}
