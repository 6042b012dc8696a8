#include "toolkit/graphics/dib_canvas.h"

#include <cstdlib>

#include "toolkit/blit/port_blit.h"
#include "toolkit/graphics/palette.h"

Status CMoxDibCanvas::Create(const RECT& rect, CMoxPalette* palette, int bitCount) {
    port_.reset();
    dc_.reset();
    if (const Status status = ownSection_.Create(RectSize(rect), bitCount, HandleOf(palette));
        Failed(status))
        return status;
    const Status status =
        Attach(ownSection_.Handle(), ownSection_.Bits().data(), ownSection_.Info(), palette);
    rect_ = rect;
    return status;
}

Status CMoxDibCanvas::Attach(HBITMAP section, void* bits, BITMAPINFO* header,
                             CMoxPalette* palette) {
    SetPalette(palette);
    rect_ = {0, 0, header->bmiHeader.biWidth, std::abs(header->bmiHeader.biHeight)};
    depth_ = header->bmiHeader.biBitCount;
    const BitmapDC& dc = dc_.emplace(section);
    port_ = std::make_unique<CMoxPort>(dc.get(), PortFlags::SelectPalette,
                                       static_cast<std::uint8_t*>(bits), header);
    return dc ? StatusOk : StatusNoMemory;
}

Status CMoxDibCanvas::DrawDibResource(ByteView resource, int h, int v, const RECT& source,
                                      int key) {
    if (resource.empty() || !port_)
        return StatusNoMemory;
    const std::optional<DibView> dib = ReadDib(resource);
    if (!dib)
        return StatusUnsupported;
    const DibInfo info = MakeDibInfo(*dib);
    const RECT to = ToDevice(RectAt({h, v}, RectSize(source)));
    return BlitToPort(*port_, to, {info.header, dib->bits}, source, key) ? StatusOk
                                                                         : StatusUnsupported;
}
