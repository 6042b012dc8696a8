// Finds chunks in a RIFF file, the container of sounds and palettes.
#pragma once

#include <functional>
#include <optional>

#include "platform/formats/byte_reader.h"

// A four-character code as a file stores it.
constexpr std::uint32_t FourCC(const char (&code)[5]) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<std::uint8_t>(code[i]);
    return value;
}

// A file that need not be in memory.
struct RiffFile {
    std::size_t size = 0;

    // Gives `count` bytes from an offset, or as many as it can. They last until the next call. It
    // is asked for none beyond the file's size.
    std::function<ByteView(std::size_t offset, std::size_t count)> read;
};

// Where a chunk's content lies.
struct RiffChunk {
    std::size_t offset = 0;
    std::size_t size = 0;   // Of the part that lies within the file.
    bool cutShort = false;  // The file ends before the chunk does.
};

// It borrows the bytes.
RiffFile RiffFileOver(ByteView bytes);

// The first chunk with this id; none when the file is not of the given form. Only headers are read.
std::optional<RiffChunk> FindRiffChunk(const RiffFile& file, std::uint32_t form, std::uint32_t id);
