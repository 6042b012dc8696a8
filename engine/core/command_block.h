// What travels with a command. Numbers may come from resources, so objects and rectangles have
// fields of their own and no number is ever taken for an address.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/formats/command_codes.h"
#include "platform/win32/win32.h"

class CMoxCastMember;

constexpr std::int16_t LowHalf(std::int32_t value) {
    return static_cast<std::int16_t>(value);
}

constexpr std::int16_t HighHalf(std::int32_t value) {
    return static_cast<std::int16_t>(value >> 16);
}

constexpr std::int32_t PackHalves(int high, int low) {
    return high << 16 | (low & 0xFFFF);
}

// As a coordinate of CommandCode::MoveTo: stay where you are on this axis.
constexpr int kKeepCoordinate = -31999;

struct CommandBlock {
    std::int32_t p0 = 0;
    std::int32_t p1 = 0;
    std::int32_t result = 0;
    std::int32_t stateStatus = 0;
    CMoxCastMember* object = nullptr;
    std::optional<RECT> rect{};

    int p0hi() const { return HighHalf(p0); }
    int p0lo() const { return LowHalf(p0); }
    int p1hi() const { return HighHalf(p1); }
    int p1lo() const { return LowHalf(p1); }
};
