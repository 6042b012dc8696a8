// A module folder whose libraries give their own ids, and a way to put such libraries on disk.
#pragma once

#include "engine/stage/module_folder.h"
#include "tests/support/engine/engine_resources.h"

class PluginFolder : public CMoxModuleFolder {
public:
    explicit PluginFolder(std::string path)
        : CMoxModuleFolder(GetModuleHandleA(nullptr), "*.DLL", std::move(path)) {}

    std::unique_ptr<CMoxModule> NewModule() override {
        return std::make_unique<CMoxPluginModule>();
    }
};

inline void SavePlugin(ResourceLibrary& library, const std::string& path, int moduleId,
                       std::string_view name = {}) {
    library.Add(kResPluginInfo, kPluginInfoId, PluginInfoBytes(moduleId, name)).SaveAs(path);
}
