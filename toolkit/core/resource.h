// One resource, which goes from named to found, loaded and locked.
#pragma once

#include <optional>

#include "platform/win32/pinned.h"
#include "toolkit/core/res_file.h"

// Windows maps resources with their module, so the bytes stay valid for as long as that is loaded,
// even when this object is gone.
class CMoxResource : Pinned {
public:
    CMoxResource() = default;

    // Without a module, it follows the current resource file's.
    CMoxResource(int id, ResourceType type, HMODULE module = nullptr);
    virtual ~CMoxResource() = default;

    virtual void Set(int id, const ResourceType& type, HMODULE module);
    virtual void SetNum(int id, int type, HMODULE module);
    virtual void SetType(const ResourceType& type) { m_type = type; }
    virtual void SetNumType(int type) { m_type = type; }
    virtual HMODULE GetModule() const;

    virtual void Find();
    virtual void Load();
    virtual std::optional<ByteView> Lock();
    virtual std::optional<ByteView> FindLoadLock();

    virtual void Unlock() { m_locked.reset(); }

    // Back to found.
    virtual void Free();

    // Back to named.
    virtual void Reset();

    // 0 until it is found.
    virtual std::size_t Size() const;

    // A copy of the loaded resource, which is then freed.
    virtual UniqueGlobal CopyToGlobal();

private:
    int m_id = 0;
    ResourceType m_type = 0;
    HMODULE m_module = nullptr;
    HRSRC m_found = nullptr;
    LoadedResource m_loaded;
    std::optional<ByteView> m_locked;
};

// The bytes of a resource of the current module, or of the given one.
inline std::optional<ByteView> ResourceBytes(int type, int id, HMODULE module = nullptr) {
    return CMoxResource{id, type, module}.FindLoadLock();
}
