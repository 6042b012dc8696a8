// The palette that all programs on a 256-colour screen share, and Windows' static colours in it.
#pragma once

#include "platform/win32/win32.h"

// With noStatic, Windows keeps only black and white and the program may use 254 colours. Then
// setColours makes the display elements black and white, or gives them back their colours, and
// broadcast tells all windows of that.
void ApplySystemPaletteUse(HDC dc, bool noStatic, bool setColours, bool broadcast);

// Empties the system palette, so that the next palette realized has its colours mapped in order.
void ClearSystemPalette();

// How many entries Windows keeps for itself: half at each end of the system palette.
int CountStaticColours(HDC dc);

inline bool IsPaletteDevice(HDC dc) {
    return (GetDeviceCaps(dc, RASTERCAPS) & RC_PALETTE) != 0;
}
