// A reference to a resource: {13000} is the program's own resource 13000.
#pragma once

#include <memory>

#include "platform/win32/win32.h"

class CMoxGraphic;
class ResourceType;

struct CMoxResRef {
    static constexpr int kOwnModule = -1;

    int id = 0;               // 0 for none
    int module = kOwnModule;  // from 0 up, a numbered resource module

    // Null for a numbered module, since the framework opens none.
    HMODULE GetModule() const;
    bool Exists(const ResourceType& type) const;

    // Has the stage make the cel that this descriptor names. Null when it cannot.
    std::unique_ptr<CMoxGraphic> LoadCel() const;

    friend bool operator==(const CMoxResRef&, const CMoxResRef&) = default;
};
