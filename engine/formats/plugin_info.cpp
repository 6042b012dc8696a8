#include "engine/formats/plugin_info.h"

#include <algorithm>

Status ReadPluginInfo(ByteView bytes, PluginInfo& info) {
    if (bytes.size() < info.block.size())
        return StatusUnsupported;
    std::ranges::copy(bytes.first(info.block.size()), info.block.begin());

    ByteReader reader{info.block};
    reader.Seek(2);
    info.value = reader.I16();
    reader.Seek(6);
    info.moduleId = reader.I16();
    reader.Seek(12);
    const std::size_t length = reader.U8();
    const ByteView name = reader.Take(std::min(length, reader.Remaining()));
    info.name.assign(name.begin(), std::ranges::find(name, 0));
    return StatusOk;
}
