// The base of every cel: one still image with a registration point, the point of the image that
// lands on the position where the cel is drawn.
#pragma once

#include <memory>

#include "platform/win32/gdi_types.h"
#include "platform/win32/handles.h"
#include "platform/win32/pinned.h"
#include "toolkit/cels/cel_stage.h"
#include "toolkit/cels/draw_mode.h"
#include "toolkit/core/memory.h"
#include "toolkit/core/point.h"
#include "toolkit/core/status.h"
#include "toolkit/formats/cel_descriptor.h"

class CMoxCanvas;
class CMoxMaskCanvas;

// Reads a descriptor from the current resource module. StatusNoResource when it is missing,
// StatusUnsupported when it is too short.
Status FindCelDescriptor(int id, CelDescriptor& descriptor);

class CMoxGraphic : Pinned {
public:
    virtual ~CMoxGraphic() = default;

    // All drawing goes to the canvas, in its coordinates, or without one to the current port, and
    // keeps inside the clipping region of the target's device context. A null source is the whole
    // image; a destination of another size than the source stretches it.
    virtual Status Draw(const RECT& destination, const RECT* source, CMoxCanvas* canvas);

    // The region is a hint of what needs drawing, which a cel is free to pass over.
    virtual void DrawInRect(const RECT& destination, CMoxCanvas* canvas, HRGN region = nullptr);

    // At the image's own size, whatever the scale.
    virtual void DrawAt(Point point, CMoxCanvas* canvas);

    // Draws the cel's shape in black and, when opaque, the rest of the rectangle in white.
    virtual void DrawMask(const RECT& destination, CMoxCanvas* canvas, bool opaque);

    virtual int EchoValue(int value) const { return value; }

    // Null changes nothing.
    virtual void ReadDescriptor(const CelDescriptor* descriptor);
    Status LoadDescriptor(int id);

    // Both at the current scale. The bounds start at (0, 0).
    virtual RECT GetBounds() const { return bounds_; }
    virtual Point GetRegistration() const { return scaledRegistration_; }
    virtual void SetRegistration(Point registration);
    virtual void SetScale(double scale);

    // What the cel covers with its registration point at a position, at `factor` times its size.
    virtual RECT Place(Point position, double factor) const;

    // A horizontal flip mirrors the pixels; a vertical one is only recorded. A caller with many
    // cels to flip may lend two memory device contexts that have the stage's palette selected.
    virtual Status Flip(FlipAxes axes, HDC first = nullptr, HDC second = nullptr);
    bool IsFlippedHorizontally() const { return flippedHorizontally_; }
    bool IsFlippedVertically() const { return flippedVertically_; }

    // Kept for the cel's owner; drawing reads none of them.
    virtual Point GetPosition() const { return position_; }
    virtual void SetPosition(Point position) { position_ = position; }
    int GetTransferMode() const { return transferMode_; }
    virtual void SetTransferMode(std::int16_t mode) { transferMode_ = mode; }
    int GetBlendWeight() const { return blendWeight_; }
    virtual void SetBlendWeight(int weight) { blendWeight_ = weight; }
    virtual HRGN GetClip() const { return clip_.get(); }
    virtual HRGN GetClipAt(Point /*position*/) const { return clip_.get(); }

    // Hands the previous region back.
    virtual UniqueRegion SetClip(UniqueRegion region);

    // Makes the bounds the clip region.
    virtual Status MakeClipRegion();

    // Monochrome, and black where the cel's shape is. Null for a cel without a mask.
    virtual HBITMAP GetMaskBitmap() const { return mask_.get(); }

    // Canvases on the cel's own pixels, or null. They must end before the cel does, and a bitmap
    // that a canvas holds cannot be selected elsewhere to be drawn.
    virtual std::unique_ptr<CMoxCanvas> MakeCanvas();
    virtual std::unique_ptr<CMoxMaskCanvas> MakeMaskCanvas();

protected:
    CMoxGraphic() = default;

    const CelDescriptor& Descriptor() const { return descriptor_; }
    const RECT& Frame() const { return frame_; }
    void SetImageSize(SIZE size);

    CMoxPalette* StagePalette() const;

    // These load what the descriptor names. The mask is null when it names none.
    Status UnpackImage(LockedBlock& dib) const;
    Status LoadMask();

    static void StretchMask(HDC target, const RECT& to, HDC mask, const RECT& from,
                            DWORD rasterOperation);

    static bool MirrorsPixels(FlipAxes axes);
    void RecordFlip(FlipAxes axes);

    CelStage* stage_ = nullptr;
    UniqueBitmap mask_;

private:
    CelDescriptor descriptor_;
    RECT frame_{};
    RECT bounds_{};
    Point registration_;
    Point scaledRegistration_;
    Point position_;
    UniqueRegion clip_;
    double scale_ = 1.0;
    int blendWeight_ = 0;
    int transferMode_ = SRCCOPY;
    bool flippedHorizontally_ = false;
    bool flippedVertically_ = false;
};
