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
    const auto chunk = FindRiffChunk(RiffFileOver(file), FourCC("PAL "), FourCC("data"));
    if (!chunk)
        return StatusUnsupported;
    if (chunk->cutShort)
        return StatusNoMemory;
    const ByteView content = file.subspan(chunk->offset, chunk->size);
    if (ByteReader{content}.U16() != kPaletteVersion)
        return StatusUnsupported;
    return ReadRawPalette(content, entries);
}
