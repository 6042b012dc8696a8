// A linear feedback shift register of maximal length. With n bits it takes every value from 1 to
// 2^n - 1 once, in an order that looks random, before it comes back to 1.
#pragma once

#include <array>
#include <cstdint>

class ShiftRegister {
public:
    static constexpr int kMinBits = 2;
    static constexpr int kMaxBits = 32;

    constexpr explicit ShiftRegister(int bits = kMinBits) : m_taps(kTaps[bits - kMinBits]) {}

    constexpr std::uint32_t Value() const { return m_value; }
    constexpr void Shift() { m_value = (m_value >> 1) ^ (m_value & 1 ? m_taps : 0); }

private:
    static constexpr std::array<std::uint32_t, kMaxBits - kMinBits + 1> kTaps{
        0x3,       0x6,       0xC,       0x14,       0x30,       0x60,       0xB8,       0x110,
        0x240,     0x500,     0xCA0,     0x1B00,     0x3500,     0x6000,     0xB400,     0x12000,
        0x20400,   0x72000,   0x90000,   0x140000,   0x300000,   0x420000,   0xD80000,   0x1200000,
        0x3880000, 0x7200000, 0x9000000, 0x14000000, 0x32800000, 0x48000000, 0xA3000000,
    };

    std::uint32_t m_taps;
    std::uint32_t m_value = 1;
};
