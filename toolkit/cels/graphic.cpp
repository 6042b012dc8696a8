#include "toolkit/cels/graphic.h"

#include <cmath>
#include <utility>

#include "toolkit/core/resource.h"
#include "toolkit/gdi/bitmap_dc.h"
#include "toolkit/gdi/unpacker.h"
#include "toolkit/graphics/mask_canvas.h"

namespace {

// A cel's scaled measures are 16-bit numbers: rounded toward zero, and cut to that width.
int Trunc16(double value) {
    constexpr double kRange = 65536;
    return std::isfinite(value)
               ? static_cast<std::int16_t>(static_cast<int>(std::fmod(value, kRange)))
               : 0;
}

Point ScaledPoint(Point point, double factor) {
    return {Trunc16(point.v * factor), Trunc16(point.h * factor)};
}

RECT ScaledRect(const RECT& rect, double factor) {
    return {0, 0, Trunc16(RectWidth(rect) * factor), Trunc16(RectHeight(rect) * factor)};
}

}  // namespace

Status FindCelDescriptor(int id, CelDescriptor& descriptor) {
    const std::optional<ByteView> bytes = ResourceBytes(kResCelDescriptor, id);
    if (!bytes)
        return StatusNoResource;
    const std::optional<CelDescriptor> record = ReadCelDescriptor(*bytes);
    if (!record)
        return StatusUnsupported;
    descriptor = *record;
    return StatusOk;
}

Status CMoxGraphic::Draw(const RECT&, const RECT*, CMoxCanvas*) {
    return StatusOk;
}

void CMoxGraphic::DrawInRect(const RECT& destination, CMoxCanvas* canvas, HRGN) {
    std::ignore = Draw(destination, nullptr, canvas);
}

void CMoxGraphic::DrawAt(Point point, CMoxCanvas* canvas) {
    const Point corner = point - scaledRegistration_;
    std::ignore = Draw(Moved(frame_, corner.h, corner.v), nullptr, canvas);
}

void CMoxGraphic::DrawMask(const RECT& destination, CMoxCanvas* canvas, bool opaque) {
    const BitmapDC mask{GetMaskBitmap()};
    if (!mask)
        return;
    const DrawingScope target{canvas};
    StretchMask(target.DC(), destination, mask.get(), frame_, opaque ? SRCCOPY : SRCAND);
}

void CMoxGraphic::ReadDescriptor(const CelDescriptor* descriptor) {
    if (!descriptor)
        return;
    descriptor_ = *descriptor;
    SetRegistration(descriptor->registration);
}

Status CMoxGraphic::LoadDescriptor(int id) {
    CelDescriptor descriptor;
    if (const Status status = FindCelDescriptor(id, descriptor); Failed(status))
        return status;
    ReadDescriptor(&descriptor);
    return StatusOk;
}

void CMoxGraphic::SetRegistration(Point registration) {
    scaledRegistration_ = registration;
    if (scale_ != 0.0)
        registration_ = {Trunc16(registration.v / scale_), Trunc16(registration.h / scale_)};
}

void CMoxGraphic::SetScale(double scale) {
    scale_ = scale;
    bounds_ = ScaledRect(frame_, scale);
    scaledRegistration_ = ScaledPoint(registration_, scale);
}

RECT CMoxGraphic::Place(Point position, double factor) const {
    const Point corner = position - ScaledPoint(scaledRegistration_, factor);
    return Moved(ScaledRect(bounds_, factor), corner.h, corner.v);
}

Status CMoxGraphic::Flip(FlipAxes, HDC, HDC) {
    return StatusOk;
}

UniqueRegion CMoxGraphic::SetClip(UniqueRegion region) {
    return std::exchange(clip_, std::move(region));
}

Status CMoxGraphic::MakeClipRegion() {
    clip_.reset(CreateRectRgnIndirect(&bounds_));
    return clip_ ? StatusOk : StatusNoMemory;
}

std::unique_ptr<CMoxCanvas> CMoxGraphic::MakeCanvas() {
    return nullptr;
}

std::unique_ptr<CMoxMaskCanvas> CMoxGraphic::MakeMaskCanvas() {
    auto canvas = std::make_unique<CMoxMaskCanvas>();
    if (Failed(canvas->Wrap(GetMaskBitmap())))
        return nullptr;
    return canvas;
}

void CMoxGraphic::SetImageSize(SIZE size) {
    frame_ = bounds_ = RectAt({}, size);
    flippedHorizontally_ = flippedVertically_ = false;
}

Status CMoxGraphic::LoadMask() {
    mask_.reset();
    if (!descriptor_.HasMask())
        return StatusOk;
    mask_ = CMoxResFile{CurrentResModule()}.GetResource(kResBitmap, descriptor_.maskId).bitmap;
    return mask_ ? StatusOk : StatusNoResource;
}

void CMoxGraphic::StretchMask(HDC target, const RECT& to, HDC mask, const RECT& from,
                              DWORD rasterOperation) {
    // GDI gives a monochrome source these two colours of the target.
    const BkColorScope ones{target, kWhite};
    const TextColorScope zeros{target, kBlack};
    SetStretchBltMode(target, COLORONCOLOR);
    StretchRect(target, to, mask, from, rasterOperation);
}

bool CMoxGraphic::MirrorsPixels(FlipAxes axes) {
    return axes == FlipAxes::Horizontal || axes == FlipAxes::Both;
}

void CMoxGraphic::RecordFlip(FlipAxes axes) {
    if (axes == FlipAxes::Vertical || axes == FlipAxes::Both)
        flippedVertically_ = !flippedVertically_;
    if (!MirrorsPixels(axes))
        return;
    flippedHorizontally_ = !flippedHorizontally_;
    scaledRegistration_.h = bounds_.right - scaledRegistration_.h;
    registration_.h = frame_.right - registration_.h;
}

CMoxPalette* CMoxGraphic::StagePalette() const {
    return stage_ ? stage_->GetPalette() : nullptr;
}

Status CMoxGraphic::UnpackImage(LockedBlock& dib) const {
    CMoxUnpacker* unpacker = stage_ ? stage_->GetUnpacker() : nullptr;
    return unpacker ? unpacker->LoadResource(kResCompressedDib, descriptor_.imageId, dib)
                    : StatusUnsupported;
}
