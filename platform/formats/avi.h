// Looks into the headers of an AVI file, before the system's player is trusted with it.
#pragma once

#include "platform/formats/byte_reader.h"

// The headers of a video stream lie well within this many bytes.
constexpr std::size_t kAviHeadSize = 256 * 1024;

// Whether these are the first bytes of an AVI file whose headers describe no video stream. A file
// of any other kind is not.
bool IsAviWithoutVideo(ByteView head);
