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

    int GetId() const { return m_id; }
    HINSTANCE GetInstance() const { return m_instance; }
    const std::string& GetName() const { return m_name; }
    std::string CopyName() const { return m_name; }
    void SetName(std::string_view name) { m_name = name.substr(0, kMaxNameLength); }

    // Makes it the module of the current resource file.
    void MakeCurrent() const;

protected:
    void SetId(int id) { m_id = id; }

private:
    int m_id;
    std::string m_name;
    HINSTANCE m_instance;
    UniqueModule m_library;
};

// Takes its id and name from a resource of its own.
class CMoxPluginModule : public CMoxModule {
public:
    using CMoxModule::CMoxModule;
    CMoxPluginModule() : CMoxModule(-1, {}, nullptr) {}

    Status ReadInfo() override;

    virtual int GetInfoValue() const { return m_info.value; }
    virtual const PluginInfo::Block& GetInfoBlock() const { return m_info.block; }

    // Kept for the plug-in's user.
    virtual void SetPluginSetting(int setting) { m_setting = setting; }
    int GetPluginSetting() const { return m_setting; }

private:
    PluginInfo m_info;
    int m_setting = 1360;
};
