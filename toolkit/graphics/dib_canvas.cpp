#include "toolkit/graphics/dib_canvas.h"

#include <cstdlib>

#include "toolkit/blit/port_blit.h"
#include "toolkit/graphics/palette.h"

Status CMoxDibCanvas::Create(const RECT& rect, CMoxPalette* palette, int bitCount) {
    m_port.reset();
    m_dc.reset();
    if (const Status status = m_ownSection.Create(RectSize(rect), bitCount, HandleOf(palette));
        Failed(status))
        return status;
    const Status status =
        Attach(m_ownSection.Handle(), m_ownSection.Bits().data(), m_ownSection.Info(), palette);
    m_rect = rect;
    return status;
}

Status CMoxDibCanvas::Attach(HBITMAP section, void* bits, BITMAPINFO* header,
                             CMoxPalette* palette) {
    SetPalette(palette);
    m_rect = {0, 0, header->bmiHeader.biWidth, std::abs(header->bmiHeader.biHeight)};
    const BitmapDC& dc = m_dc.emplace(section);
    m_port = std::make_unique<CMoxPort>(dc.get(), PortFlags::SelectPalette,
                                        static_cast<std::uint8_t*>(bits), header);
    return dc ? StatusOk : StatusNoMemory;
}

Status CMoxDibCanvas::DrawDibResource(ByteView resource, int h, int v, const RECT& source,
                                      int key) {
    if (resource.empty() || !m_port)
        return StatusNoMemory;
    const std::optional<DibView> dib = ReadDib(resource);
    if (!dib)
        return StatusUnsupported;
    const DibInfo info = MakeDibInfo(*dib);
    const RECT to = ToDevice(RectAt({h, v}, RectSize(source)));
    return BlitToPort(*m_port, to, {info.header, dib->bits}, source, key) ? StatusOk
                                                                          : StatusUnsupported;
}
