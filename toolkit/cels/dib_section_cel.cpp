#include "toolkit/cels/dib_section_cel.h"

#include "toolkit/gdi/bitmaps.h"
#include "toolkit/gdi/palette_handles.h"
#include "toolkit/graphics/dib_canvas.h"
#include "toolkit/graphics/palette.h"

Status CMoxDibSectionCel::CreateFromDdb(UniqueBitmap bitmap, UniqueBitmap mask, CelStage* stage) {
    if (!stage)
        return StatusUnsupported;
    m_stage = stage;
    m_mask = std::move(mask);
    const BITMAP format = DescribeBitmap(bitmap.get());
    const Status status =
        CreateSection({format.bmWidth, format.bmHeight}, format.bmPlanes * format.bmBitsPixel);
    if (Failed(status))
        return status;
    const std::unique_ptr<CMoxCanvas> canvas = MakeCanvas();
    return canvas ? canvas->DrawBitmap(bitmap.get(), 0, 0) : StatusNoMemory;
}

Status CMoxDibSectionCel::CreateBlank(int width, int height, UniqueBitmap mask, CelStage* stage) {
    if (!stage)
        return StatusUnsupported;
    m_stage = stage;
    m_mask = std::move(mask);
    return CreateSection({width, height}, stage->GetBitsPerPixel());
}

std::unique_ptr<CMoxCanvas> CMoxDibSectionCel::MakeCanvas() {
    auto canvas = std::make_unique<CMoxDibCanvas>();
    if (Failed(canvas->Attach(m_section.Handle(), m_section.Bits().data(), m_section.Info(),
                              StagePalette())))
        return nullptr;
    return canvas;
}

Status CMoxDibSectionCel::AdoptDib(ByteView packedDib) {
    if (const Status status = CMoxPackedDibCel::AdoptDib(packedDib); Failed(status))
        return status;
    if (const Status status = ExpandImage(); Failed(status))
        return status;
    const std::optional<DibView> dib = View();
    if (!dib || !IsUncompressed(*dib))
        return StatusNoMemory;

    DibInfo info = MakeDibInfo(*dib);
    if (dib->paletteMapped && dib->colorMasks.empty())
        DibColorTableFromPalette(info, HandleOf(StagePalette()));
    const Status status = m_section.Create(info);
    if (!Failed(status))
        std::ranges::copy(dib->bits, m_section.Bits().begin());
    UsePixels(info.header, m_section.Bits());
    return status;
}

Status CMoxDibSectionCel::CreateSection(SIZE size, int bitCount) {
    SetImageSize(size);
    const Status status = m_section.Create(size, bitCount, HandleOf(StagePalette()));
    UsePixels(m_section.Info()->bmiHeader, m_section.Bits());
    return status;
}
