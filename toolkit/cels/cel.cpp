#include "toolkit/cels/cel.h"

#include "toolkit/core/resource.h"
#include "toolkit/gdi/bitmap_dc.h"
#include "toolkit/gdi/bitmaps.h"
#include "toolkit/gdi/dib_conversion.h"
#include "toolkit/gdi/held_bitmaps.h"
#include "toolkit/graphics/mirror.h"
#include "toolkit/graphics/offscreen_canvas.h"
#include "toolkit/graphics/palette.h"

namespace {

void SetModeOf(CMoxCanvas* canvas, DWORD rasterOperation) {
    if (canvas)
        canvas->SetTransferMode(rasterOperation);
}

}  // namespace

CMoxCel::CMoxCel(UniqueBitmap image, UniqueBitmap mask, CelStage* stage)
    : m_image(std::move(image)) {
    m_mask = std::move(mask);
    m_stage = stage;
    SetImageSize(RectSize(BitmapRect(m_image.get())));
}

CMoxCel::~CMoxCel() {
    ReleaseImage();
}

Status CMoxCel::Load(int descriptorId, Point, const DrawMode&, CelStage* stage) {
    if (!stage || !CanLoadOn(*stage))
        return StatusUnsupported;
    if (const Status status = LoadDescriptor(descriptorId); Failed(status))
        return status;
    m_stage = stage;
    return LoadImageResource();
}

Status CMoxCel::Draw(const RECT& destination, const RECT* source, CMoxCanvas* canvas) {
    const HDC image = GetHeldBitmaps().Hold(m_image.get());
    if (!image)
        return StatusNoMemory;
    const PaletteSelection palette{image, HandleOf(StagePalette()), PaletteRole::Foreground,
                                   PaletteRole::Background};
    const RECT& part = source ? *source : Frame();
    const DrawingScope target{canvas};

    // The mask whitens the shape. The image, white all around the shape, then darkens only that.
    if (m_mask) {
        const Selection mask{kScratchDC.get(), m_mask.get()};
        if (!mask)
            return StatusNoMemory;
        SetModeOf(canvas, MERGEPAINT);
        StretchMask(target.DC(), destination, kScratchDC.get(), part, MERGEPAINT);
    }
    const DWORD rasterOperation = m_mask ? SRCAND : SRCCOPY;
    SetModeOf(canvas, rasterOperation);
    SetStretchBltMode(target.DC(), COLORONCOLOR);
    StretchRect(target.DC(), destination, image, part, rasterOperation);
    SetModeOf(canvas, SRCCOPY);
    return StatusOk;
}

Status CMoxCel::Flip(FlipAxes axes, HDC first, HDC second) {
    if (MirrorsPixels(axes)) {
        // The mask goes first, as it is the one that may be too large.
        if (const Status status = MirrorMask(); Failed(status))
            return status;
        if (const Status status = MirrorImage(first, second); Failed(status)) {
            std::ignore = MirrorMask();
            return status;
        }
    }
    RecordFlip(axes);
    return StatusOk;
}

HBITMAP CMoxCel::GetImageBitmap() const {
    ReleaseImage();
    return m_image.get();
}

std::unique_ptr<CMoxCanvas> CMoxCel::MakeCanvas() {
    auto canvas = std::make_unique<CMoxOffscreenCanvas>();
    if (Failed(canvas->Wrap(GetImageBitmap(), StagePalette())))
        return nullptr;
    return canvas;
}

Status CMoxCel::LoadImageResource() {
    return LoadImageOfType(kResBitmap);
}

Status CMoxCel::LoadImageOfType(int resourceType) {
    const std::optional<ByteView> dib = ResourceBytes(resourceType, Descriptor().imageId);
    return dib ? LoadImage(*dib) : StatusNoResource;
}

Status CMoxCel::LoadImage(ByteView packedDib) {
    ReleaseImage();
    m_image = DibToDdb(packedDib, HandleOf(StagePalette()));
    if (!m_image)
        return StatusNoMemory;
    if (const Status status = LoadMask(); Failed(status))
        return status;
    SetImageSize(RectSize(BitmapRect(m_image.get())));
    return StatusOk;
}

Status CMoxCel::MirrorImage(HDC first, HDC second) {
    ReleaseImage();
    if (first && second)
        return MirrorDdb(m_image, first, second, false);
    const UniqueDC source{CreateCompatibleDC(nullptr)};
    const UniqueDC target{CreateCompatibleDC(source.get())};
    const PaletteSelection sourcePalette{source.get(), HandleOf(StagePalette()),
                                         PaletteRole::Foreground, PaletteRole::Background};
    const PaletteSelection targetPalette{target.get(), HandleOf(StagePalette()),
                                         PaletteRole::Foreground, PaletteRole::Background};
    return MirrorDdb(m_image, source.get(), target.get(), false);
}

void CMoxCel::ReleaseImage() const {
    GetHeldBitmaps().Release(m_image.get());
}

Status CMoxCel::MirrorMask() {
    return m_mask ? MirrorBitmap(m_mask.get()) : StatusOk;
}

Status CMoxCompressedCel::LoadImageResource() {
    LockedBlock dib;
    if (const Status status = UnpackImage(dib); Failed(status))
        return status;
    return LoadImage(BytesOf(dib));
}

Status CMoxRawDibCel::LoadImageResource() {
    return LoadImageOfType(kResPackedDib);
}
