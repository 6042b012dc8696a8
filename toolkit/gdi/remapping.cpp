#include "toolkit/gdi/remapping.h"

#include <algorithm>

#include "toolkit/gdi/dib_header.h"
#include "toolkit/gdi/palette_handles.h"

namespace {

COLORREF ContrastTo(PALETTEENTRY entry) {
    constexpr BYTE kMiddle = 128;
    const auto opposite = [](BYTE component) { return component > kMiddle ? 0 : 255; };
    return RGB(opposite(entry.peRed), opposite(entry.peGreen), opposite(entry.peBlue));
}

// Searches a copy of the palette in which the colour of the shunned entry lies far away.
UINT NearestIndexOtherThan(UINT shunned, HPALETTE palette, COLORREF colour) {
    const UniquePalette copy = CopyPaletteWithFlags(palette, 0);
    PALETTEENTRY entry{};
    if (!copy || !GetPaletteEntries(copy.get(), shunned, 1, &entry))
        return shunned;
    ReplacePaletteColour(copy.get(), ToColorRef(entry), ContrastTo(entry));
    return GetNearestPaletteIndex(copy.get(), colour);
}

bool CanRemap(const DibView& dib) {
    return (dib.bitCount == 4 || dib.bitCount == 8) && dib.compression <= DibCompression::Rle4 &&
           DibColorCount(dib) <= kMaxColors;
}

void MapPixels(const DibView& dib, ByteSpan bits, const IndexMap& table) {
    if (dib.compression == DibCompression::Rle8)
        MapRle8(bits, table);
    else if (dib.compression == DibCompression::Rle4)
        MapRle4(bits, table);
    else if (dib.bitCount == 8)
        MapBits8(bits, table);
    else
        MapBits4(bits, table);
}

}  // namespace

void ReplaceDibIndex(const BITMAPINFOHEADER& header, ByteSpan bits, int from, int to) {
    if (header.biBitCount != 8 || header.biCompression != BI_RGB)
        return;
    std::ranges::replace(bits.first(std::min(DibImageBytes(header), bits.size())), from,
                         static_cast<std::uint8_t>(to));
}

void ReplaceDibIndexByColour(const BITMAPINFOHEADER& header, ByteSpan bits, HPALETTE palette,
                             int index, COLORREF colour) {
    if (!palette)
        return;
    UINT nearest = GetNearestPaletteIndex(palette, colour);
    if (nearest == static_cast<UINT>(index))
        nearest = NearestIndexOtherThan(nearest, palette, colour);
    ReplaceDibIndex(header, bits, index, static_cast<int>(nearest));
}

void MapDibColoursToPalette(ByteView dib, HPALETTE palette, ByteSpan output) {
    const std::optional<DibView> view = ReadDib(dib);
    if (!view)
        return;
    for (int i = 0; i < DibColorCount(*view) && i < std::ssize(output); ++i) {
        const ColorEntry color = DibColor(*view, i);
        output[i] = GetNearestPaletteIndex(palette, RGB(color.red, color.green, color.blue));
    }
}

bool RemapDibToPalette(LockedBlock& dib, HPALETTE palette) {
    if (!dib || !palette)
        return false;
    IndexMap table{};
    MapDibColoursToPalette(BytesOf(dib), palette, table);
    return RemapDibWithTable(dib, palette, table, std::min(PaletteEntryCount(palette), kMaxColors));
}

bool RemapDibWithTable(LockedBlock& dib, HPALETTE palette, const IndexMap& table, int colorCount) {
    if (!dib || !palette || colorCount < 1 || colorCount > kMaxColors)
        return false;
    const std::optional<DibView> view = ReadDib(BytesOf(dib));
    if (!view || !CanRemap(*view))
        return false;

    DibInfo info = MakeDibInfo(*view);
    info.header.biClrUsed = colorCount;
    DibColorTableFromPalette(info, palette);
    const ByteView front = info.Packed(colorCount);
    LockedBlock remapped = GlobalAllocLocked(front.size() + view->bits.size());
    if (!remapped)
        return false;

    const ByteSpan bits{std::ranges::copy(front, remapped.get()).out, view->bits.size()};
    std::ranges::copy(view->bits, bits.begin());
    MapPixels(*view, bits, table);
    dib = std::move(remapped);
    return true;
}
