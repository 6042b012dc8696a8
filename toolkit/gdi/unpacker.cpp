#include "toolkit/gdi/unpacker.h"

#include "toolkit/core/resource.h"

Status CMoxUnpacker::LoadResource(int type, int id, LockedBlock& out) {
    out.reset();
    const std::optional<ByteView> block = ResourceBytes(type, id);
    return block ? Unpack(*block, out) : StatusNoResource;
}

Status CMoxUnpacker::Unpack(ByteView block, LockedBlock& out) {
    const std::size_t size = UnpackedSize(block);
    LockedBlock unpacked = size != 0 ? GlobalAllocLocked(size) : nullptr;
    const Status status = unpacked ? Decode(block, {unpacked.get(), size}) : StatusNoMemory;
    out = Failed(status) ? nullptr : std::move(unpacked);
    return status;
}
