#include "framework/video/mci_video.h"

#include "platform/window/wnd.h"

bool CmfxMCIVideo::SetWindow(const CWnd* window) {
    MCI_DGV_WINDOW_PARMSA parameters{};
    parameters.hWnd = window ? window->Handle() : nullptr;
    return Send(MCI_WINDOW, MCI_DGV_WINDOW_HWND | MCI_WAIT, parameters);
}

bool CmfxMCIVideo::EnableStretch() {
    MCI_DGV_WINDOW_PARMSA parameters{};
    return Send(MCI_WINDOW, MCI_ANIM_WINDOW_ENABLE_STRETCH, parameters);
}

bool CmfxMCIVideo::PutDestination(int x, int y, int width, int height) {
    MCI_DGV_PUT_PARMS parameters{};
    // MCI's rectangles hold a size where others hold a second corner.
    parameters.rc = {x, y, width, height};
    return Send(MCI_PUT, MCI_DGV_PUT_DESTINATION | MCI_DGV_RECT | MCI_WAIT, parameters);
}

HPALETTE CmfxMCIVideo::GetPalette() {
    MCI_DGV_STATUS_PARMSA parameters{};
    parameters.dwItem = MCI_DGV_STATUS_HPAL;
    if (!Send(MCI_STATUS, MCI_STATUS_ITEM | MCI_WAIT, parameters))
        return nullptr;
    return reinterpret_cast<HPALETTE>(parameters.dwReturn);
}

bool CmfxMCIVideo::SetPalette(HPALETTE palette) {
    MCI_DGV_SETVIDEO_PARMSA parameters{};
    parameters.dwItem = MCI_DGV_SETVIDEO_PALHANDLE;
    // MCI has only 32 bits for it, which is all that Windows ever uses of a GDI handle.
    parameters.dwValue = HandleToULong(palette);
    return Send(MCI_SETVIDEO, MCI_DGV_SETVIDEO_ITEM | MCI_DGV_SETVIDEO_VALUE | MCI_WAIT,
                parameters);
}

bool CmfxMCIVideo::RealizeBackground() {
    return Send(MCI_REALIZE, MCI_DGV_REALIZE_BKGD);
}

bool CmfxMCIVideo::Update(HDC dc, const RECT& rect) {
    MCI_DGV_UPDATE_PARMS parameters{};
    parameters.rc = rect;
    parameters.hDC = dc;
    return Send(MCI_UPDATE, MCI_DGV_UPDATE_HDC | MCI_DGV_RECT | MCI_WAIT, parameters);
}
