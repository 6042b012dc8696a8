#include "toolkit/core/res_file_selector.h"

#include "toolkit/core/res_file.h"

Status CMoxResFileSelector::Select(int moduleId) {
    if (!m_context || moduleId == kCurrentModule)
        return StatusOk;

    const HMODULE previous = CurrentResModule();
    if (const Status status = m_context->Select(moduleId); Failed(status))
        return status;
    m_saved = previous;
    return StatusOk;
}

void CMoxResFileSelector::Restore() {
    SetCurrentResModule(m_saved);
    m_saved = nullptr;
}
