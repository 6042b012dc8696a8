// The record from which the stage makes a cast member: its definition, and what sets this member
// apart from others of the same definition.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/formats/byte_reader.h"
#include "toolkit/core/point.h"

// In a field of a template: take the definition's value.
constexpr int kFromDefinition = -32000;

// The one direction that makes a member start with its cels mirrored.
constexpr int kMirroredDirection = 1;

struct ObjectTemplate {
    static constexpr std::size_t kSize = 32;

    int kind = 0;
    int definitionId = 0;
    int module = 0;
    bool canFlipHorizontally = false;
    bool canFlipVertically = false;
    bool mirroredAtLoad = true;
    Point position{};
    int direction = 0;
    int depthOffset = kFromDefinition;
    std::array<std::int16_t, 4> parameters{};

    int DepthOffsetOr(int ofDefinition) const {
        return depthOffset == kFromDefinition ? ofDefinition : depthOffset;
    }

    friend bool operator==(const ObjectTemplate&, const ObjectTemplate&) = default;
};

inline ObjectTemplate& InitObjectTemplate(ObjectTemplate& record) {
    return record = {};
}

// Templates stand in lists, so this reads the next one and leaves asking Ok to the caller.
ObjectTemplate ReadObjectTemplate(ByteReader& reader);
