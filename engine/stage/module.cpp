#include "engine/stage/module.h"

#include "engine/formats/resource_types.h"
#include "engine/stage/load_record.h"

CMoxModule::CMoxModule(int id, std::string_view name, HINSTANCE instance)
    : id_(id), instance_(instance) {
    SetName(name);
}

Status CMoxModule::Open(const std::string& path) {
    UniqueModule library{LoadLibraryA(path.c_str())};
    if (!library)
        return StatusNoResource;
    library_ = std::move(library);
    instance_ = library_.get();
    return StatusOk;
}

void CMoxModule::Close() {
    if (!library_)
        return;
    library_.reset();
    instance_ = nullptr;
}

void CMoxModule::MakeCurrent() const {
    SetCurrentResModule(instance_);
}

Status CMoxPluginModule::ReadInfo() {
    // A null instance would stand for the current module, whose record is not this one's.
    if (!GetInstance())
        return StatusNoResource;
    const Status status =
        LoadRecord(kResPluginInfo, kPluginInfoId, ReadPluginInfo, info_, GetInstance());
    if (Failed(status))
        return status;
    SetId(info_.moduleId);
    SetName(info_.name);
    return StatusOk;
}
