// Turns a resource into a typed record, through one of the readers in engine/formats.
#pragma once

#include "toolkit/core/resource.h"

// From the current resource module, unless another is given. StatusNoResource when the resource is
// missing; otherwise the reader's status.
template <typename Reader, typename Record>
Status LoadRecord(int type, int id, Reader read, Record& record, HMODULE module = nullptr) {
    const std::optional<ByteView> bytes = ResourceBytes(type, id, module);
    return bytes ? read(*bytes, record) : StatusNoResource;
}
