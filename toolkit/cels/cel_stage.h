// What a cel asks of the stage that it was made for. The stage outlives its cels.
#pragma once

#include <cstdint>

class CMoxPalette;
class CMoxUnpacker;

class CelStage {
public:
    virtual ~CelStage() = default;

    // Either may be null.
    virtual CMoxPalette* GetPalette() const = 0;
    virtual CMoxUnpacker* GetUnpacker() const = 0;

    // The palette index that DIB cels leave undrawn.
    virtual std::uint8_t GetTransparentIndex() const = 0;

    // The depth of the stage's display format.
    virtual int GetBitsPerPixel() const = 0;
};
