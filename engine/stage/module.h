// Libraries of resources that lie beside the program.
#pragma once

#include <string>
#include <string_view>

#include "engine/formats/plugin_info.h"
#include "platform/win32/handles.h"
#include "platform/win32/pinned.h"

class CMoxModule : Pinned {
public:
    static constexpr std::size_t kMaxNameLength = 31;

    // The instance, if there is one, stays its owner's.
    CMoxModule(int id, std::string_view name, HINSTANCE instance);
    virtual ~CMoxModule() = default;

    virtual Status Open(const std::string& path);
    virtual Status Load() { return ReadInfo(); }
    virtual Status ReadInfo() { return StatusOk; }

    // Frees only a library that Open has loaded.
    virtual void Close();

    int GetId() const { return id_; }
    HINSTANCE GetInstance() const { return instance_; }
    const std::string& GetName() const { return name_; }
    std::string CopyName() const { return name_; }
    void SetName(std::string_view name) { name_ = name.substr(0, kMaxNameLength); }

    // Makes it the module of the current resource file.
    void MakeCurrent() const;

protected:
    void SetId(int id) { id_ = id; }

private:
    int id_;
    std::string name_;
    HINSTANCE instance_;
    UniqueModule library_;
};

// Takes its id and name from a resource of its own.
class CMoxPluginModule : public CMoxModule {
public:
    using CMoxModule::CMoxModule;
    CMoxPluginModule() : CMoxModule(-1, {}, nullptr) {}

    Status ReadInfo() override;

    virtual int GetInfoValue() const { return info_.value; }
    virtual const PluginInfo::Block& GetInfoBlock() const { return info_.block; }

    // Kept for the plug-in's user.
    virtual void SetPluginSetting(int setting) { setting_ = setting; }
    int GetPluginSetting() const { return setting_; }

private:
    PluginInfo info_;
    int setting_ = 1360;
};
