// Reads the two forms in which palettes are stored.
#pragma once

#include <vector>

#include "platform/formats/byte_reader.h"
#include "toolkit/core/status.h"
#include "toolkit/formats/color_entry.h"

constexpr std::uint16_t kPaletteVersion = 0x0300;

// A bare LOGPALETTE: version, count and entries. StatusUnsupported when they do not all fit.
Status ReadRawPalette(ByteView bytes, std::vector<ColorEntry>& entries);

// A RIFF file of form "PAL " whose "data" chunk is a raw palette. StatusUnsupported for another
// form or version, StatusNoMemory when the file ends inside that chunk.
Status ReadRiffPalette(ByteView file, std::vector<ColorEntry>& entries);
