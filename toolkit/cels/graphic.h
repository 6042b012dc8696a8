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
    virtual RECT GetBounds() const { return m_bounds; }
    virtual Point GetRegistration() const { return m_scaledRegistration; }
    virtual void SetRegistration(Point registration);
    virtual void SetScale(double scale);

    // What the cel covers with its registration point at a position, at `factor` times its size.
    virtual RECT Place(Point position, double factor) const;

    // A horizontal flip mirrors the pixels; a vertical one is only recorded. A caller with many
    // cels to flip may lend two memory device contexts that have the stage's palette selected.
    virtual Status Flip(FlipAxes axes, HDC first = nullptr, HDC second = nullptr);
    bool IsFlippedHorizontally() const { return m_flippedHorizontally; }
    bool IsFlippedVertically() const { return m_flippedVertically; }

    // Kept for the cel's owner; drawing reads none of them.
    virtual Point GetPosition() const { return m_position; }
    virtual void SetPosition(Point position) { m_position = position; }
    int GetTransferMode() const { return m_transferMode; }
    virtual void SetTransferMode(std::int16_t mode) { m_transferMode = mode; }
    int GetBlendWeight() const { return m_blendWeight; }
    virtual void SetBlendWeight(int weight) { m_blendWeight = weight; }
    virtual HRGN GetClip() const { return m_clip.get(); }
    virtual HRGN GetClipAt(Point /*position*/) const { return m_clip.get(); }

    // Hands the previous region back.
    virtual UniqueRegion SetClip(UniqueRegion region);

    // Makes the bounds the clip region.
    virtual Status MakeClipRegion();

    // Monochrome, and black where the cel's shape is. Null for a cel without a mask.
    virtual HBITMAP GetMaskBitmap() const { return m_mask.get(); }

    // Canvases on the cel's own pixels, or null. They must end before the cel does, and a bitmap
    // that a canvas holds cannot be selected elsewhere to be drawn.
    virtual std::unique_ptr<CMoxCanvas> MakeCanvas();
    virtual std::unique_ptr<CMoxMaskCanvas> MakeMaskCanvas();

protected:
    CMoxGraphic() = default;

    const CelDescriptor& Descriptor() const { return m_descriptor; }
    const RECT& Frame() const { return m_frame; }
    void SetImageSize(SIZE size);

    CMoxPalette* StagePalette() const;

    // These load what the descriptor names. The mask is null when it names none.
    Status UnpackImage(LockedBlock& dib) const;
    Status LoadMask();

    static void StretchMask(HDC target, const RECT& to, HDC mask, const RECT& from,
                            DWORD rasterOperation);

    static bool MirrorsPixels(FlipAxes axes);
    void RecordFlip(FlipAxes axes);

    CelStage* m_stage = nullptr;
    UniqueBitmap m_mask;

private:
    CelDescriptor m_descriptor;
    RECT m_frame{};
    RECT m_bounds{};
    Point m_registration;
    Point m_scaledRegistration;
    Point m_position;
    UniqueRegion m_clip;
    double m_scale = 1.0;
    int m_blendWeight = 0;
    int m_transferMode = SRCCOPY;
    bool m_flippedHorizontally = false;
    bool m_flippedVertically = false;
};
