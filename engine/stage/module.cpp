#include "engine/stage/module.h"

#include "engine/formats/resource_types.h"
#include "engine/stage/load_record.h"

CMoxModule::CMoxModule(int id, std::string_view name, HINSTANCE instance)
    : m_id(id), m_instance(instance) {
    SetName(name);
}

Status CMoxModule::Open(const std::string& path) {
    UniqueModule library{LoadLibraryA(path.c_str())};
    if (!library)
        return StatusNoResource;
    m_library = std::move(library);
    m_instance = m_library.get();
    return StatusOk;
}

void CMoxModule::Close() {
    if (!m_library)
        return;
    m_library.reset();
    m_instance = nullptr;
}

void CMoxModule::MakeCurrent() const {
    SetCurrentResModule(m_instance);
}

Status CMoxPluginModule::ReadInfo() {
    // A null instance would stand for the current module, whose record is not this one's.
    if (!GetInstance())
        return StatusNoResource;
    const Status status =
        LoadRecord(kResPluginInfo, kPluginInfoId, ReadPluginInfo, m_info, GetInstance());
    if (Failed(status))
        return status;
    SetId(m_info.moduleId);
    SetName(m_info.name);
    return StatusOk;
}
