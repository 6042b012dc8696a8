// An MCI device with the commands of digital video: where it draws, and in which colours.
#pragma once

#include "framework/video/mci_device.h"

class CWnd;

class CmfxMCIVideo : public CmfxMCIDevice {
public:
    // Null for the device's own window.
    bool SetWindow(const CWnd* window);
    bool EnableStretch();
    bool PutDestination(int x, int y, int width, int height);

    // Null on an error. The device owns the palette.
    HPALETTE GetPalette();
    // Null gives the device its own palette back.
    bool SetPalette(HPALETTE palette);
    bool RealizeBackground();

    // Draws the current frame again.
    bool Update(HDC dc, const RECT& rect);
};
