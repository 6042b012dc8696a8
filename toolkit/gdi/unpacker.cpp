#include "toolkit/gdi/unpacker.h"

#include "toolkit/core/resource.h"

namespace {

// The most that a 32-bit program can hold in one block. A larger header is damaged, and is refused
// at once on both widths, where 64 bits could otherwise spend gigabytes on zeros.
constexpr std::size_t kLargestUnpackedSize = 0x7FFF'FFFF;

}  // namespace

Status CMoxUnpacker::LoadResource(int type, int id, LockedBlock& out) {
    out.reset();
    const std::optional<ByteView> block = ResourceBytes(type, id);
    return block ? Unpack(*block, out) : StatusNoResource;
}

Status CMoxUnpacker::Unpack(ByteView block, LockedBlock& out) {
    const std::size_t size = UnpackedSize(block);
    LockedBlock unpacked =
        size != 0 && size <= kLargestUnpackedSize ? GlobalAllocLocked(size) : nullptr;
    const Status status = unpacked ? Decode(block, {unpacked.get(), size}) : StatusNoMemory;
    out = Failed(status) ? nullptr : std::move(unpacked);
    return status;
}
