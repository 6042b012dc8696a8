#include "toolkit/core/res_file.h"

#include <utility>

#include "toolkit/core/current.h"
#include "toolkit/core/memory.h"

namespace {

Current<CMoxResFile> CurrentResFile;

}  // namespace

ResourceType::ResourceType(const char* type) {
    if (IS_INTRESOURCE(type))
        m_number = LOWORD(type);
    else
        m_name = type;
}

HRSRC ResourceType::Find(HMODULE module, int id) const {
    return FindResourceA(module, MAKEINTRESOURCEA(id),
                         m_name.empty() ? MAKEINTRESOURCEA(m_number) : m_name.c_str());
}

HMODULE CMoxResFile::SetModule(HMODULE module) {
    return module ? std::exchange(m_module, module) : m_module;
}

LoadedResource CMoxResFile::GetResource(const ResourceType& type, int id) const {
    switch (type.Number()) {
    case kResCursor:
    case kResIcon:
    case kResStringTable:
        return {};
    case kResBitmap:
        return {UniqueBitmap{LoadBitmapA(m_module, MAKEINTRESOURCEA(id))}};
    case kResBitmapBytes:
        return Load(kResBitmap, id);
    default:
        return Load(type, id);
    }
}

std::size_t CMoxResFile::SizeOfResource(const ResourceType& type, int id) const {
    return Load(type, id).size;
}

UniqueGlobal CMoxResFile::CopyResource(const ResourceType& type, int id) const {
    LoadedResource resource = Load(type, id);
    return CopyLoadedResource(resource);
}

ByteView CMoxResFile::LockResource(const LoadedResource& resource) {
    return {static_cast<const std::uint8_t*>(::LockResource(resource.handle)), resource.size};
}

UniqueGlobal CMoxResFile::CopyLoadedResource(LoadedResource& resource) {
    UniqueGlobal copy = CopyResourceToHandle(resource.handle, resource.size);
    FreeResource(resource);
    return copy;
}

LoadedResource CMoxResFile::Load(const ResourceType& type, int id) const {
    const HRSRC found = type.Find(m_module, id);
    const HGLOBAL handle = found ? LoadResource(m_module, found) : nullptr;
    if (!handle)
        return {};
    return {nullptr, handle, SizeofResource(m_module, found)};
}

Status CreateCurrentResFile(HMODULE module) {
    CurrentResFile.Create(module);
    return StatusOk;
}

void DeleteCurrentResFile() {
    CurrentResFile.Delete();
}

CMoxResFile* GetCurrentResFile() {
    return CurrentResFile.Get();
}

CMoxResFile* SetCurrentResFile(CMoxResFile* file) {
    return file ? CurrentResFile.Exchange(file) : CurrentResFile.Get();
}

HMODULE CurrentResModule() {
    return CurrentResFile.Get() ? CurrentResFile.Get()->GetModule() : nullptr;
}

void SetCurrentResModule(HMODULE module) {
    if (CMoxResFile* file = CurrentResFile.Get())
        file->SetModule(module);
}
