// Expands compressed resources into new memory. This base class knows no format.
#pragma once

#include "toolkit/core/memory.h"
#include "toolkit/core/status.h"

class CMoxUnpacker : Pinned {
public:
    virtual ~CMoxUnpacker() = default;

    virtual Status Prepare() { return StatusOk; }

    // What a compressed block says of itself; 0 or empty for a block of another format.
    virtual std::size_t UnpackedSize(ByteView /*block*/) const { return 0; }
    virtual std::size_t PackedSize(ByteView /*block*/) const { return 0; }
    virtual ByteView Payload(ByteView /*block*/) const { return {}; }

    // These leave `out` null when they fail. The resource comes from the current module.
    virtual Status LoadResource(int type, int id, LockedBlock& out);
    virtual Status Unpack(ByteView block, LockedBlock& out);

    // The destination must have room for the unpacked size.
    virtual Status Decode(ByteView /*block*/, ByteSpan /*destination*/) {
        return StatusUnsupported;
    }
};
