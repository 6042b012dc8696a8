// A canvas on a device-dependent bitmap. Its port keeps one memory device context for life, so a
// clipping region that is set there holds for all that is drawn until it is taken away.
#pragma once

#include <optional>

#include "platform/win32/handles.h"
#include "platform/win32/scopes.h"
#include "toolkit/graphics/window_canvas.h"

class CMoxOffscreenCanvas : public CMoxWindowCanvas {
public:
    CMoxOffscreenCanvas() = default;

    // A depth of 1 makes a monochrome bitmap, any other one like the screen.
    Status Create(const RECT& rect, CMoxPalette* palette, int depth = 0);

    // The bitmap stays its owner's, and must outlive the canvas.
    Status Wrap(HBITMAP bitmap, CMoxPalette* palette);

    HBITMAP GetBitmap() const { return m_bitmap; }

    // Copies to the current port by way of a DIB, which takes the colours along.
    virtual void DrawViaDib(const RECT& source, const RECT& destination);

    // A moveable block with a packed DIB of a part of the bitmap, given in the bitmap's own
    // coordinates. Null while the canvas is drawing.
    virtual UniqueGlobal MakePackedDib(const RECT& rect, bool compress);

private:
    Status Select(HBITMAP bitmap);

    UniqueBitmap m_ownBitmap;
    HBITMAP m_bitmap = nullptr;
    UniqueDC m_dc;
    std::optional<Selection> m_selection;
};
