#include "toolkit/core/res_file_selector.h"

#include "toolkit/core/res_file.h"

Status CMoxResFileSelector::Select(int moduleId) {
    if (!context_ || moduleId == kCurrentModule)
        return StatusOk;

    const HMODULE previous = CurrentResModule();
    if (const Status status = context_->Select(moduleId); Failed(status))
        return status;
    saved_ = previous;
    return StatusOk;
}

void CMoxResFileSelector::Restore() {
    SetCurrentResModule(saved_);
    saved_ = nullptr;
}
