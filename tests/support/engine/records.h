// Builds the bytes of the stage's records. It needs nothing of Windows.
//
//   Encode(SpriteRecord{.celListId = 7, .frameInterval = 2})
#pragma once

#include "engine/formats/cel_list_record.h"
#include "engine/formats/object_template.h"
#include "engine/formats/plugin_info.h"
#include "engine/formats/sound_timing.h"
#include "engine/formats/sprite_record.h"
#include "tests/support/bytes.h"

inline Bytes Encode(const ObjectTemplate& record) {
    Bytes bytes = Bytes{}.I32(record.kind).I16(record.definitionId, record.module);
    bytes.I16(record.canFlipHorizontally, record.canFlipVertically, record.mirroredAtLoad);
    bytes.I16(record.position.v, record.position.h, record.direction, record.depthOffset, 0);
    for (const int parameter : record.parameters)
        bytes.I16(parameter);
    return bytes;
}

inline Bytes Encode(const SpriteRecord& record) {
    Bytes bytes = Bytes{}.I32(record.kind).I16(record.celListId, 0);
    bytes.I32(record.moveInterval, record.frameInterval);
    return bytes.I16(record.parameter, record.playMode);
}

inline Bytes Encode(const CelListRecord& record) {
    Bytes bytes = Bytes{}.I32(record.celKind).I16(record.mode, record.celIds.size());
    for (const int id : record.celIds)
        bytes.I16(id).Zeros(4);
    return bytes;
}

inline Bytes Encode(const SoundTiming& timing) {
    Bytes bytes = Bytes{}.I16(timing.firstDelay).I32(timing.firstRange.min, timing.firstRange.max);
    bytes.I32(timing.secondRange.min, timing.secondRange.max);
    return bytes.I16(timing.maxPlays, timing.startsLoop, timing.loopSoundId);
}

inline Bytes PluginInfoBytes(int moduleId, std::string_view name, int value = 0) {
    Bytes bytes = Bytes{}.I16(0, value, 0, moduleId, 0, 0).U8(name.size()).Text(name);
    bytes.resize(sizeof(PluginInfo::Block));
    return bytes;
}
