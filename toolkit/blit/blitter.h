// Copies pixels between uncompressed DIBs of 8 or 16 bits, without GDI.
//
// The scale along each axis is a whole percentage, rounded down, so a stretched picture may fall a
// little short of its rectangle. Rows are laid down from the rectangle's bottom. Whatever falls
// outside either bitmap is left out without moving the rest, and an empty or upside-down rectangle
// draws nothing.
#pragma once

#include "toolkit/blit/surfaces.h"

enum class BlitResult { Done = 0, AboveTarget = -7 };

// False when the two depths differ or are neither 8 nor 16 bits.
bool BlitDib(const BlitTarget& target, const RECT& to, const BlitSource& source, const RECT& from,
             int key);

BlitResult BlitDib8(const BlitTarget& target, const RECT& to, const BlitSource& source,
                    const RECT& from);
BlitResult BlitDib16(const BlitTarget& target, const RECT& to, const BlitSource& source,
                     const RECT& from);

BlitResult BlitDib8Keyed(const BlitTarget& target, const RECT& to, const BlitSource& source,
                         const RECT& from, int key);
BlitResult BlitDib16Keyed(const BlitTarget& target, const RECT& to, const BlitSource& source,
                          const RECT& from, int key);

// The mask is laid out like a 1-bit DIB of the size of `to`, and a set bit lets a pixel through.
// Where the width is doubled and the height kept or doubled, one bit serves both copies of a pixel.
// A mask that is too short draws nothing.
BlitResult BlitDib8Masked(const BlitTarget& target, const RECT& to, const BlitSource& source,
                          const RECT& from, ByteView mask);
BlitResult BlitDib16Masked(const BlitTarget& target, const RECT& to, const BlitSource& source,
                           const RECT& from, ByteView mask);

BlitResult BlitDib8MaskedKeyed(const BlitTarget& target, const RECT& to, const BlitSource& source,
                               const RECT& from, ByteView mask, int key);
BlitResult BlitDib16MaskedKeyed(const BlitTarget& target, const RECT& to, const BlitSource& source,
                                const RECT& from, ByteView mask, int key);

// Copies rows of 8-bit pixels, but for those that equal the key. A row ends at the shorter stride.
void KeyedCopyRows8(const std::uint8_t* source, std::uint8_t* target, int sourceStride, int rows,
                    int targetStride, int pixelsPerRow, std::uint8_t key);
