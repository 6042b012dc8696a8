// Finds chunks in a RIFF file, the container of sounds and palettes.
#pragma once

#include <optional>

#include "platform/formats/byte_reader.h"

// A four-character code as a file stores it.
constexpr std::uint32_t FourCC(const char (&code)[5]) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<std::uint8_t>(code[i]);
    return value;
}

struct RiffChunk {
    ByteView content;
    bool whole = false;  // Otherwise the file ends inside it, and it has no content.
};

// The first chunk with this id. There is none when the file is not of the given form, or when a
// chunk before it runs past the file's end.
inline std::optional<RiffChunk> LocateRiffChunk(ByteView file, std::uint32_t form,
                                                std::uint32_t id) {
    ByteReader reader{file};
    const std::uint32_t magic = reader.U32();
    reader.Skip(4);  // The form's size, which recording programs often get wrong.
    if (magic != FourCC("RIFF") || reader.U32() != form)
        return std::nullopt;

    while (reader.Ok()) {
        const std::uint32_t chunkId = reader.U32();
        const ByteView content = reader.Take(reader.U32());
        if (chunkId == id)
            return RiffChunk{content, reader.Ok()};
        reader.Skip(content.size() % 2);  // Chunks begin at even offsets.
    }
    return std::nullopt;
}

// The content of that chunk, when it is whole.
inline std::optional<ByteView> FindRiffChunk(ByteView file, std::uint32_t form, std::uint32_t id) {
    const std::optional<RiffChunk> chunk = LocateRiffChunk(file, form, id);
    return chunk && chunk->whole ? std::optional{chunk->content} : std::nullopt;
}
