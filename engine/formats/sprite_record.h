// The resource that describes a sprite: its class, its cel list and the pace of its animation.
#pragma once

#include "platform/formats/byte_reader.h"
#include "toolkit/core/status.h"

// All but the last make a plain sprite, which reports itself as Plain.
enum class SpriteKind { Default = 0, Record = 132, Plain = 133, Perspective = 134 };

// Records may hold other values; a sprite that starts with one plays forward.
enum class PlayMode { Forward, Backward, PingPong };

struct SpriteRecord {
    SpriteKind kind = SpriteKind::Default;
    int celListId = 0;
    int moveInterval = 0;
    int frameInterval = 0;
    int parameter = 0;
    PlayMode playMode = PlayMode::Forward;
};

Status ReadSpriteRecord(ByteView bytes, SpriteRecord& record);
