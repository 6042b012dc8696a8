// Cels whose image is a device-dependent bitmap in the stage's palette, drawn by GDI through an
// optional mask. A masked image must be white outside its shape.
#pragma once

#include "toolkit/cels/graphic.h"

class CMoxCel : public CMoxGraphic {
public:
    CMoxCel() = default;

    // The mask may be null.
    CMoxCel(UniqueBitmap image, UniqueBitmap mask, CelStage* stage);
    ~CMoxCel() override;

    // Loads the descriptor with that id, and the image and mask that it names, from the current
    // resource module. The descriptor's registration point holds over the given one, and no kind of
    // cel loads differently for the mode.
    Status Load(int descriptorId, Point registration, const DrawMode& mode, CelStage* stage);

    Status Draw(const RECT& destination, const RECT* source, CMoxCanvas* canvas) override;
    Status Flip(FlipAxes axes, HDC first = nullptr, HDC second = nullptr) override;
    std::unique_ptr<CMoxCanvas> MakeCanvas() override;

    // Selected in no device context until the cel is drawn again, so that it can be selected
    // elsewhere or read.
    virtual HBITMAP GetImageBitmap() const;

protected:
    // Finds the packed DIB that the descriptor names and passes it to LoadImage.
    virtual Status LoadImageResource();
    Status LoadImageOfType(int resourceType);
    Status LoadImage(ByteView packedDib);

    // Whether the stage has what the kind of cel needs to load.
    virtual bool CanLoadOn(const CelStage& /*stage*/) const { return true; }

private:
    Status MirrorImage(HDC first, HDC second);
    Status MirrorMask();
    void ReleaseImage() const;

    // It stays selected between draws, and is let go of before anything else uses it.
    UniqueBitmap m_image;
};

// Its image is an LZSS-compressed packed DIB.
class CMoxCompressedCel : public CMoxCel {
protected:
    Status LoadImageResource() override;
    bool CanLoadOn(const CelStage& stage) const override { return stage.GetUnpacker() != nullptr; }
};

// Its image is a packed DIB in a resource of the toolkit's own type.
class CMoxRawDibCel : public CMoxCel {
protected:
    Status LoadImageResource() override;
};
