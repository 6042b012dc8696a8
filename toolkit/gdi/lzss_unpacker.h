// Expands resources that are a CompressedBlock. A damaged one gives StatusUnsupported.
#pragma once

#include "toolkit/formats/lzss.h"
#include "toolkit/gdi/unpacker.h"

class CMoxLzssUnpacker : public CMoxUnpacker {
public:
    Status Init() { return Prepare(); }

    std::size_t UnpackedSize(ByteView block) const override;
    std::size_t PackedSize(ByteView block) const override;
    ByteView Payload(ByteView block) const override;
    Status Unpack(ByteView block, LockedBlock& out) override;
    Status Decode(ByteView block, ByteSpan destination) override;

private:
    LzssWindow m_window{};
};
