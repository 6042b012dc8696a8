#include "toolkit/gdi/bitmap_loading.h"

#include <array>

#include "toolkit/core/resource_types.h"
#include "toolkit/formats/dib_view.h"
#include "toolkit/gdi/blocks.h"
#include "toolkit/gdi/dib_conversion.h"
#include "toolkit/gdi/input_file.h"
#include "toolkit/gdi/unpacker.h"

UniqueBitmap LoadBitmapResourceAsDdb(HMODULE module, int id, HPALETTE palette) {
    return DibToDdb(LockResourceById(module, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(kResBitmap)),
                    palette);
}

UniqueBitmap LoadCompressedDibAsDdb(int id, CMoxUnpacker* unpacker, HPALETTE palette) {
    LockedBlock dib;
    if (!unpacker || Failed(unpacker->LoadResource(kResCompressedDib, id, dib)))
        return nullptr;
    return DibToDdb(BytesOf(dib), palette);
}

UniqueBitmap LoadBmpFile(const std::string& path, HPALETTE palette) {
    return DibHandleToDdb(LoadBmpFileAsDib(path).get(), palette);
}

UniqueGlobal LoadBmpFileAsDib(const std::string& path) {
    InputFile file{path};
    std::array<std::uint8_t, kBmpFileHeaderSize> header{};
    if (!file || !file.Read(header))
        return nullptr;
    const std::optional<std::size_t> size = ReadBmpFileHeader(header, file.Length());
    if (!size)
        return nullptr;

    // The handle of a fixed block is its address.
    UniqueGlobal block{GlobalAlloc(GMEM_FIXED, *size)};
    if (!block)
        return nullptr;
    const ByteSpan dib{static_cast<std::uint8_t*>(block.get()), *size};
    return file.Read(dib) && ReadDib(dib) ? std::move(block) : nullptr;
}
