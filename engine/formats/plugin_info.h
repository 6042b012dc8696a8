// The resource with which a plug-in library gives its own module id and name.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/formats/byte_reader.h"
#include "toolkit/core/status.h"

constexpr int kPluginInfoId = 128;

struct PluginInfo {
    using Block = std::array<std::uint8_t, 62>;

    int value = 0;
    int moduleId = 0;
    std::string name;
    Block block{};  // the whole record, with the fields that only the plug-in's user understands
};

// A name that claims to run past the end of the block is cut there.
Status ReadPluginInfo(ByteView bytes, PluginInfo& info);
