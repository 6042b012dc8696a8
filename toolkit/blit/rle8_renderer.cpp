#include "toolkit/blit/rle8_renderer.h"

#include "toolkit/formats/rle8.h"
#include "toolkit/gdi/dib_header.h"

namespace {

// The lines of an RLE8 image may run on into the padding of the rows that they stand for.
int PaddedWidth(const BITMAPINFOHEADER& header) {
    const std::int64_t width = RowBytes(8 * std::int64_t{header.biWidth});
    return static_cast<int>(std::clamp<std::int64_t>(width, 0, std::numeric_limits<int>::max()));
}

// Where the image begins on the target along one axis, when its pixel `from` is put at `to`. What
// lies before the target's edge is cut off; a `from` that is then still negative counts as 0.
std::int64_t ImageOrigin(std::int64_t to, std::int64_t from) {
    const std::int64_t cut = std::max<std::int64_t>(-to, 0);
    return to + cut - std::max<std::int64_t>(from + cut, 0);
}

// The part of the source's `area` that lands inside the target's `box`, when the source's origin
// lies at (dx, dy) on the target.
RECT PartLandingIn(const RECT& box, const RECT& area, std::int64_t dx, std::int64_t dy) {
    const auto column = [&](LONG x) {
        return static_cast<LONG>(std::clamp<std::int64_t>(x - dx, area.left, area.right));
    };
    const auto line = [&](LONG y) {
        return static_cast<LONG>(std::clamp<std::int64_t>(y - dy, area.top, area.bottom));
    };
    return {column(box.left), line(box.top), column(box.right), line(box.bottom)};
}

RECT PaintedBox(const BlitSource& source) {
    const int width = PaddedWidth(source.header);
    RECT box{};
    Rle8Reader reader{source.bits};
    while (const std::optional<Rle8Code> code = reader.Next()) {
        if (code->line >= source.header.biHeight)
            break;
        const auto line = static_cast<LONG>(code->line);
        const auto left = static_cast<LONG>(std::min<std::int64_t>(code->column, width));
        const auto right =
            static_cast<LONG>(std::min<std::int64_t>(code->column + code->count, width));
        box = Union(box, {left, line, right, line + 1});
    }
    return box;
}

}  // namespace

bool DrawRle8(const BlitTarget& target, POINT to, const BlitSource& source, const RECT& from,
              int key) {
    if (source.header.biCompression != BI_RLE8)
        return false;
    if (target.header.biBitCount != 8 || !HoldsRows(target.header, target.bits))
        return true;

    const std::int64_t dx = ImageOrigin(to.x, from.left);
    const std::int64_t dy = ImageOrigin(to.y, from.top);
    const int lines = source.header.biHeight;
    const RECT area = Intersection(from, {0, 0, PaddedWidth(source.header), lines});
    const RECT targetImage{0, 0, target.header.biWidth, target.header.biHeight};
    const RECT part = PartLandingIn(Intersection(targetImage, target.clip), area, dx, dy);
    if (IsEmpty(part))
        return true;

    const int stride = DibRowBytes(target.header);
    const std::int64_t start = (targetImage.bottom - (part.bottom + dy)) * stride + part.left + dx;
    const Rle8Window window{.firstColumn = part.left,
                            .columns = RectWidth(part),
                            .lines = RectHeight(part),
                            .firstLine = lines - part.bottom};
    PaintRle8(source.bits, window, IsKey(key) ? std::optional<std::uint8_t>{key} : std::nullopt,
              target.bits.subspan(start), stride);
    return true;
}

bool DecodeRle8(const BlitSource& source, ByteSpan rows) {
    if (source.header.biCompression != BI_RLE8)
        return false;
    ExpandRle8(source.bits, rows, PaddedWidth(source.header));
    return true;
}

bool DecodeRle8Bounded(const BlitSource& source, ByteSpan rows, RECT& painted) {
    const bool decoded = DecodeRle8(source, rows);
    painted = decoded ? PaintedBox(source) : RECT{};
    return decoded;
}
