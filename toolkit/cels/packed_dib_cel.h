// A cel whose image is a packed DIB in memory. It draws with the software blitters, so only on a
// DIB canvas of its own depth, and leaves out the pixels of the stage's transparent index. Its mask
// serves only DrawMask and hit tests.
#pragma once

#include <optional>

#include "toolkit/cels/graphic.h"
#include "toolkit/formats/dib_view.h"

class CMoxPackedDibCel : public CMoxGraphic {
public:
    CMoxPackedDibCel() = default;

    // These load the image and the mask that a descriptor names from the current resource module.
    // The descriptor's registration point holds over the given one, and the mode changes nothing.
    Status InitFromDescriptor(const CelDescriptor& descriptor, const DrawMode& mode,
                              CelStage* stage);
    Status Load(int descriptorId, Point registration, const DrawMode& mode, CelStage* stage);

    // These copy the image. The mask may be null.
    Status CreateFromDib(ByteView packedDib, UniqueBitmap mask, CelStage* stage);
    Status CreateFromDdb(HBITMAP bitmap, UniqueBitmap mask, CelStage* stage);

    // An RLE8 image is not stretched: the destination only places its top left corner.
    Status Draw(const RECT& destination, const RECT* source, CMoxCanvas* canvas) override;

    // Leaves the mask as it is, so DrawMask and hit tests keep the unflipped shape.
    Status Flip(FlipAxes axes, HDC first = nullptr, HDC second = nullptr) override;

    virtual Status LoadPlain();
    virtual Status LoadCompressed();

    // Takes a copy as the cel's image.
    virtual Status AdoptDib(ByteView packedDib);

    // Translates the packed DIB to the nearest colours of a palette. Null changes nothing.
    virtual Status SetPalette(HPALETTE palette);

    virtual HBITMAP GetDibSection() const { return nullptr; }

protected:
    // None when the cel keeps no packed DIB.
    std::optional<DibView> View() const;

    // Makes an RLE8 image an uncompressed one that draws the same.
    Status ExpandImage();

    // Gives up the packed DIB for pixels that a subclass keeps.
    void UsePixels(const BITMAPINFOHEADER& header, ByteSpan bits);

private:
    // Mirrors the pixels left to right. An RLE8 image stays one.
    Status MirrorImage();

    // Finds the pixels anew, after the packed DIB has changed.
    void FollowDib();

    LockedBlock m_dib;
    BITMAPINFOHEADER m_header{};
    ByteSpan m_bits;
};
