#include "toolkit/cels/packed_dib_cel.h"

#include <cstring>

#include "toolkit/blit/port_blit.h"
#include "toolkit/blit/rle8_renderer.h"
#include "toolkit/core/resource.h"
#include "toolkit/formats/rle8.h"
#include "toolkit/gdi/dib_conversion.h"
#include "toolkit/gdi/dib_header.h"
#include "toolkit/gdi/remapping.h"
#include "toolkit/graphics/canvas.h"
#include "toolkit/graphics/mirror.h"
#include "toolkit/graphics/palette.h"

namespace {

// The header and the colour table of an RLE8 image, made to describe other bits.
void WriteHead(const DibView& dib, ByteSpan head, DWORD compression, std::size_t imageSize) {
    std::memcpy(head.data(), dib.bytes.data(), head.size());
    BITMAPINFOHEADER header;
    std::memcpy(&header, head.data(), sizeof header);
    header.biCompression = compression;
    header.biSizeImage = static_cast<DWORD>(imageSize);
    std::memcpy(head.data(), &header, sizeof header);
}

std::size_t HeadSize(const DibView& dib) {
    return dib.bytes.size() - dib.bits.size();
}

}  // namespace

Status CMoxPackedDibCel::InitFromDescriptor(const CelDescriptor& descriptor, const DrawMode&,
                                            CelStage* stage) {
    if (!stage)
        return StatusUnsupported;
    m_stage = stage;
    ReadDescriptor(&descriptor);
    if (const Status status = descriptor.compressed ? LoadCompressed() : LoadPlain();
        Failed(status))
        return status;
    return LoadMask();
}

Status CMoxPackedDibCel::Load(int descriptorId, Point, const DrawMode& mode, CelStage* stage) {
    CelDescriptor descriptor;
    if (const Status status = FindCelDescriptor(descriptorId, descriptor); Failed(status))
        return status;
    return InitFromDescriptor(descriptor, mode, stage);
}

Status CMoxPackedDibCel::CreateFromDib(ByteView packedDib, UniqueBitmap mask, CelStage* stage) {
    m_stage = stage;
    m_mask = std::move(mask);
    return AdoptDib(packedDib);
}

Status CMoxPackedDibCel::CreateFromDdb(HBITMAP bitmap, UniqueBitmap mask, CelStage* stage) {
    m_stage = stage;
    const UniqueGlobal dib = DdbToDib(bitmap, HandleOf(StagePalette()), false);
    if (!dib)
        return StatusNoMemory;
    return CreateFromDib(HandleLock{dib.get()}.Span(), std::move(mask), stage);
}

Status CMoxPackedDibCel::Draw(const RECT& destination, const RECT* source, CMoxCanvas* canvas) {
    const DrawingScope target{canvas};
    if (!target.Port() || !m_stage)
        return StatusOk;
    const POINT origin = PortOrigin(*target.Port());
    BlitToPort(*target.Port(), Moved(destination, origin.x, origin.y), {m_header, m_bits},
               source ? *source : Frame(), m_stage->GetTransparentIndex());
    return StatusOk;
}

Status CMoxPackedDibCel::Flip(FlipAxes axes, HDC, HDC) {
    if (MirrorsPixels(axes)) {
        if (const Status status = MirrorImage(); Failed(status))
            return status;
    }
    RecordFlip(axes);
    return StatusOk;
}

Status CMoxPackedDibCel::LoadPlain() {
    const std::optional<ByteView> dib = ResourceBytes(kResBitmap, Descriptor().imageId);
    return dib ? AdoptDib(*dib) : StatusNoResource;
}

Status CMoxPackedDibCel::LoadCompressed() {
    LockedBlock dib;
    if (const Status status = UnpackImage(dib); Failed(status))
        return status;
    return AdoptDib(BytesOf(dib));
}

Status CMoxPackedDibCel::AdoptDib(ByteView packedDib) {
    const std::optional<DibView> dib = ReadCelDib(packedDib);
    if (!dib || !m_stage)
        return StatusUnsupported;
    LockedBlock copy = DuplicateToLocked(dib->bytes);
    if (!copy)
        return StatusNoMemory;
    SetImageSize({dib->width, DibRowCount(*dib)});
    m_dib = std::move(copy);
    FollowDib();
    return Descriptor().remap ? SetPalette(HandleOf(StagePalette())) : StatusOk;
}

Status CMoxPackedDibCel::SetPalette(HPALETTE palette) {
    const std::optional<DibView> dib = View();
    if (dib && !dib->paletteMapped && RemapDibToPalette(m_dib, palette))
        FollowDib();
    return StatusOk;
}

std::optional<DibView> CMoxPackedDibCel::View() const {
    return ReadCelDib(BytesOf(m_dib));
}

Status CMoxPackedDibCel::ExpandImage() {
    const std::optional<DibView> dib = View();
    if (!dib || dib->compression != DibCompression::Rle8)
        return StatusOk;

    const std::size_t headSize = HeadSize(*dib);
    LockedBlock expanded = GlobalAllocLocked(headSize + DibRowBytes(*dib) * DibRowCount(*dib));
    if (!expanded)
        return StatusNoMemory;
    WriteHead(*dib, {expanded.get(), headSize}, BI_RGB, 0);

    // What the data leaves out was never drawn, and must not be drawn now.
    const ByteSpan rows = BytesOf(expanded).subspan(headSize);
    std::ranges::fill(rows, m_stage->GetTransparentIndex());
    DecodeRle8({m_header, m_bits}, rows);
    m_dib = std::move(expanded);
    FollowDib();
    return StatusOk;
}

Status CMoxPackedDibCel::MirrorImage() {
    const std::optional<DibView> dib = View();
    if (!dib || dib->compression != DibCompression::Rle8) {
        GdiFlush();
        return MirrorDibRows(m_header, m_bits);
    }

    // Codes cannot be mirrored byte by byte. Written anew, they still draw the image at its own
    // size, and still leave out what they never reached, under whatever the transparent index is.
    const std::vector<std::uint8_t> data = MirrorRle8(dib->bits, dib->width, DibRowCount(*dib));
    const std::size_t headSize = HeadSize(*dib);
    LockedBlock mirrored = GlobalAllocLocked(headSize + data.size());
    if (!mirrored)
        return StatusNoMemory;
    WriteHead(*dib, {mirrored.get(), headSize}, BI_RLE8, data.size());
    std::ranges::copy(data, mirrored.get() + headSize);
    m_dib = std::move(mirrored);
    FollowDib();
    return StatusOk;
}

void CMoxPackedDibCel::UsePixels(const BITMAPINFOHEADER& header, ByteSpan bits) {
    m_dib.reset();
    m_header = header;
    m_bits = bits;
}

void CMoxPackedDibCel::FollowDib() {
    m_bits = {};
    if (const std::optional<DibView> dib = View()) {
        m_header = MakeDibInfo(*dib).header;
        m_bits = BytesOf(m_dib).subspan(dib->bits.data() - m_dib.get(), dib->bits.size());
    }
}
