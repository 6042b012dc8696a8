#include "framework/tree/res_ref.h"

#include "engine/stage/stage.h"
#include "framework/host/app.h"
#include "platform/window/module.h"
#include "toolkit/cels/graphic.h"
#include "toolkit/core/res_file.h"

HMODULE CMoxResRef::GetModule() const {
    return module < 0 ? AfxGetResourceHandle() : nullptr;
}

bool CMoxResRef::Exists(const ResourceType& type) const {
    const HMODULE handle = GetModule();
    return handle && type.Find(handle, id);
}

std::unique_ptr<CMoxGraphic> CMoxResRef::LoadCel() const {
    return GetMoxApp().GetMedia().GetStage()->LoadCelDescriptor(id, module);
}
