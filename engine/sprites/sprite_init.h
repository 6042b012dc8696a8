// What a new sprite starts from.
#pragma once

#include "engine/formats/sprite_record.h"
#include "toolkit/core/point.h"

// How a sprite keeps the area that needs redrawing. A rectangle costs no calls of GDI.
enum class DirtyMode { Region, Rectangle };

struct SpriteInit {
    Point position{};
    int moveInterval = 10;
    int frameInterval = 10;
    int parameter = 15;
    PlayMode playMode = PlayMode::Forward;
};

inline SpriteInit& InitSpriteDefaults(SpriteInit& init) {
    return init = {};
}
