// A DIB cel whose pixels live in a DIB section, so that it can be drawn on like a canvas.
#pragma once

#include "toolkit/cels/packed_dib_cel.h"
#include "toolkit/graphics/dib_section.h"

class CMoxDibSectionCel : public CMoxPackedDibCel {
public:
    CMoxDibSectionCel() = default;

    // Keeps the bitmap's depth, and uses the bitmap up.
    Status CreateFromDdb(UniqueBitmap bitmap, UniqueBitmap mask, CelStage* stage);

    // In the stage's depth and palette.
    Status CreateBlank(int width, int height, UniqueBitmap mask, CelStage* stage);

    std::unique_ptr<CMoxCanvas> MakeCanvas() override;
    Status AdoptDib(ByteView packedDib) override;
    HBITMAP GetDibSection() const override { return m_section.Handle(); }

private:
    Status CreateSection(SIZE size, int bitCount);

    DibSection m_section;
};
