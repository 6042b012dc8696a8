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
    const Point corner = point - m_scaledRegistration;
    std::ignore = Draw(Moved(m_frame, corner.h, corner.v), nullptr, canvas);
}

void CMoxGraphic::DrawMask(const RECT& destination, CMoxCanvas* canvas, bool opaque) {
    const BitmapDC mask{GetMaskBitmap()};
    if (!mask)
        return;
    const DrawingScope target{canvas};
    StretchMask(target.DC(), destination, mask.get(), m_frame, opaque ? SRCCOPY : SRCAND);
}

void CMoxGraphic::ReadDescriptor(const CelDescriptor* descriptor) {
    if (!descriptor)
        return;
    m_descriptor = *descriptor;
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
    m_scaledRegistration = registration;
    if (m_scale != 0.0)
        m_registration = {Trunc16(registration.v / m_scale), Trunc16(registration.h / m_scale)};
}

void CMoxGraphic::SetScale(double scale) {
    m_scale = scale;
    m_bounds = ScaledRect(m_frame, scale);
    m_scaledRegistration = ScaledPoint(m_registration, scale);
}

RECT CMoxGraphic::Place(Point position, double factor) const {
    const Point corner = position - ScaledPoint(m_scaledRegistration, factor);
    return Moved(ScaledRect(m_bounds, factor), corner.h, corner.v);
}

Status CMoxGraphic::Flip(FlipAxes, HDC, HDC) {
    return StatusOk;
}

UniqueRegion CMoxGraphic::SetClip(UniqueRegion region) {
    return std::exchange(m_clip, std::move(region));
}

Status CMoxGraphic::MakeClipRegion() {
    m_clip.reset(CreateRectRgnIndirect(&m_bounds));
    return m_clip ? StatusOk : StatusNoMemory;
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
    m_frame = m_bounds = RectAt({}, size);
    m_flippedHorizontally = m_flippedVertically = false;
}

Status CMoxGraphic::LoadMask() {
    m_mask.reset();
    if (!m_descriptor.HasMask())
        return StatusOk;
    m_mask = CMoxResFile{CurrentResModule()}.GetResource(kResBitmap, m_descriptor.maskId).bitmap;
    return m_mask ? StatusOk : StatusNoResource;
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
        m_flippedVertically = !m_flippedVertically;
    if (!MirrorsPixels(axes))
        return;
    m_flippedHorizontally = !m_flippedHorizontally;
    m_scaledRegistration.h = m_bounds.right - m_scaledRegistration.h;
    m_registration.h = m_frame.right - m_registration.h;
}

CMoxPalette* CMoxGraphic::StagePalette() const {
    return m_stage ? m_stage->GetPalette() : nullptr;
}

Status CMoxGraphic::UnpackImage(LockedBlock& dib) const {
    CMoxUnpacker* unpacker = m_stage ? m_stage->GetUnpacker() : nullptr;
    return unpacker ? unpacker->LoadResource(kResCompressedDib, m_descriptor.imageId, dib)
                    : StatusUnsupported;
}
