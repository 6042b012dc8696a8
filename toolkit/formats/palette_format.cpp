#include "toolkit/formats/palette_format.h"

#include "platform/formats/riff.h"

Status ReadRawPalette(ByteView bytes, std::vector<ColorEntry>& entries) {
    constexpr std::size_t kEntrySize = 4;
    ByteReader reader{bytes};
    reader.Skip(2);  // The version.
    const std::size_t count = reader.U16();
    if (!reader.Ok() || count * kEntrySize > reader.Remaining())
        return StatusUnsupported;

    entries.resize(count);
    for (ColorEntry& entry : entries)
        entry = {reader.U8(), reader.U8(), reader.U8(), reader.U8()};
    return StatusOk;
}

Status ReadRiffPalette(ByteView file, std::vector<ColorEntry>& entries) {
    const std::optional<RiffChunk> chunk = LocateRiffChunk(file, FourCC("PAL "), FourCC("data"));
    if (!chunk)
        return StatusUnsupported;
    if (!chunk->whole)
        return StatusNoMemory;
    if (ByteReader{chunk->content}.U16() != kPaletteVersion)
        return StatusUnsupported;
    return ReadRawPalette(chunk->content, entries);
}
