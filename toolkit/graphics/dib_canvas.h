// A canvas on a DIB section. Its port carries the section's header and bits, so it is the one kind
// of canvas that the software blitters and the DIB cels can draw on. Its depth stays 0: the
// header's bit count is what says how its pixels are laid out.
#pragma once

#include <optional>

#include "toolkit/gdi/bitmap_dc.h"
#include "toolkit/graphics/dib_section.h"
#include "toolkit/graphics/window_canvas.h"

class CMoxDibCanvas : public CMoxWindowCanvas {
public:
    CMoxDibCanvas() = default;

    Status Create(const RECT& rect, CMoxPalette* palette, int bitCount);

    // The section, its bits and its header stay their owner's, and must outlive the canvas.
    Status Attach(HBITMAP section, void* bits, BITMAPINFO* header, CMoxPalette* palette);

    Status DrawDibResource(ByteView resource, int h, int v, const RECT& source, int key) override;

private:
    DibSection m_ownSection;
    std::optional<BitmapDC> m_dc;
};
