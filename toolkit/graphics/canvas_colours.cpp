#include "toolkit/graphics/canvas_colours.h"

#include "toolkit/blit/port_blit.h"
#include "toolkit/gdi/palette_handles.h"
#include "toolkit/gdi/remapping.h"
#include "toolkit/graphics/canvas.h"
#include "toolkit/graphics/palette.h"

namespace {

// Null unless the canvas holds a DIB section.
const CMoxPort* DibPortOf(const CMoxCanvas& canvas) {
    const CMoxPort* port = canvas.GetPort();
    return port && !PortPixels(*port).empty() ? port : nullptr;
}

}  // namespace

void ReplaceIndexInCanvas(CMoxCanvas& canvas, int from, int to) {
    if (const CMoxPort* port = DibPortOf(canvas))
        ReplaceDibIndex(port->GetBitmapInfo()->bmiHeader, PortPixels(*port), from, to);
}

void ReplaceIndexByColourInCanvas(CMoxCanvas& canvas, int index, COLORREF colour) {
    const CMoxPort* port = DibPortOf(canvas);
    const CMoxPalette* palette = canvas.GetPalette();
    if (!port || !palette)
        return;
    ReplaceDibIndexByColour(port->GetBitmapInfo()->bmiHeader, PortPixels(*port),
                            palette->GetHPalette(), index, colour);
}

void SyncCanvasColourTable(CMoxCanvas& canvas, const CMoxPalette* palette) {
    const CMoxPort* port = DibPortOf(canvas);
    if (!palette)
        palette = canvas.GetPalette();
    if (!port || !palette || !palette->GetHPalette())
        return;
    BITMAPINFO& info = *port->GetBitmapInfo();
    if (info.bmiHeader.biBitCount > 8)
        return;
    DibColorTableFromPalette(info, palette->GetHPalette());
    SetDIBColorTable(port->GetHDC(), 0, kMaxColors, info.bmiColors);
}
