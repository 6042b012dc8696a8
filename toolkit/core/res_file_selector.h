// A scope in which another module's resources are read.
#pragma once

#include "platform/win32/pinned.h"
#include "platform/win32/win32.h"
#include "toolkit/core/status.h"

// The module id that selects nothing: resources come from whichever module is current.
constexpr int kCurrentModule = -1;

// The module id for which a resource context gives the program's own instance.
constexpr int kDefaultInstanceId = -2;

// Knows resource modules by id. The engine's module folder is one.
class ResourceContext {
public:
    virtual ~ResourceContext() = default;

    // Makes the module with this id that of the current resource file.
    virtual Status Select(int moduleId) = 0;

    // Null when there is no such module.
    virtual HMODULE GetInstance(int moduleId) const = 0;
};

class CMoxResFileSelector : Pinned {
public:
    // Without a context, selecting succeeds and changes nothing.
    explicit CMoxResFileSelector(ResourceContext* context) : m_context(context) {}
    virtual ~CMoxResFileSelector() { CMoxResFileSelector::Restore(); }

    virtual Status Select(int moduleId);

    // Goes back to the module that was current before the last Select.
    virtual void Restore();

private:
    ResourceContext* m_context;
    HMODULE m_saved = nullptr;
};
