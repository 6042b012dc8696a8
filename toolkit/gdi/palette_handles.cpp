#include "toolkit/gdi/palette_handles.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "toolkit/core/resource_types.h"
#include "toolkit/formats/palette_format.h"
#include "toolkit/gdi/blocks.h"

namespace {

std::array<RGBQUAD, kMaxColors> ColorTableOf(HPALETTE palette) {
    std::array<PALETTEENTRY, kMaxColors> entries{};
    GetPaletteEntries(palette, 0, kMaxColors, entries.data());
    std::array<RGBQUAD, kMaxColors> table{};
    std::ranges::transform(entries, table.begin(), [](PALETTEENTRY entry) {
        return RGBQUAD{entry.peBlue, entry.peGreen, entry.peRed, 0};
    });
    return table;
}

}  // namespace

UniquePalette MakePalette(std::span<const PALETTEENTRY> entries) {
    if (entries.empty())
        return nullptr;

    // A LOGPALETTE is two words, and behind them its entries, each as long as those two.
    std::vector<DWORD> logical{static_cast<DWORD>(MAKELONG(kPaletteVersion, entries.size()))};
    for (const PALETTEENTRY entry : entries)
        logical.push_back(std::bit_cast<DWORD>(entry));
    return UniquePalette{CreatePalette(reinterpret_cast<const LOGPALETTE*>(logical.data()))};
}

UniquePalette MakePalette(std::span<const ColorEntry> entries) {
    std::vector<PALETTEENTRY> converted;
    converted.reserve(entries.size());
    for (const ColorEntry entry : entries)
        converted.push_back({entry.red, entry.green, entry.blue, entry.flags});
    return MakePalette(converted);
}

int PaletteEntryCount(HPALETTE palette) {
    WORD count = 0;
    GetObjectA(palette, sizeof count, &count);
    return count;
}

std::vector<PALETTEENTRY> ReadPaletteEntries(HPALETTE palette) {
    std::vector<PALETTEENTRY> entries(PaletteEntryCount(palette));
    GetPaletteEntries(palette, 0, entries.size(), entries.data());
    return entries;
}

std::vector<PALETTEENTRY> ReadSystemPaletteEntries(HDC dc) {
    std::vector<PALETTEENTRY> entries(kMaxColors);
    GetSystemPaletteEntries(dc, 0, kMaxColors, entries.data());
    return entries;
}

UniquePalette PaletteFromDib(ByteView dib) {
    const std::optional<DibView> view = ReadDib(dib);
    if (!view)
        return nullptr;
    std::vector<ColorEntry> entries(DibColorCount(*view));
    for (int i = 0; i < std::ssize(entries); ++i)
        entries[i] = DibColor(*view, i);
    return MakePalette(entries);
}

UniquePalette PaletteFromDibHandle(HGLOBAL block) {
    return PaletteFromDib(HandleLock{block}.Span());
}

UniquePalette LoadPaletteResource(HMODULE module, int id) {
    const ByteView resource =
        LockResourceById(module, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(kResRawPalette));
    std::vector<ColorEntry> entries;
    return Failed(ReadRawPalette(resource, entries)) ? nullptr : MakePalette(entries);
}

UniquePalette CopyPaletteWithFlags(HPALETTE palette, BYTE flags) {
    std::vector<PALETTEENTRY> entries = ReadPaletteEntries(palette);
    entries.resize(std::min<std::size_t>(entries.size(), kMaxColors));
    if (flags != 0) {
        for (PALETTEENTRY& entry : entries)
            entry.peFlags = flags;
    }
    return MakePalette(entries);
}

UniquePalette SnapshotSystemPalette(HDC dc) {
    if (GetDeviceCaps(dc, BITSPIXEL) * GetDeviceCaps(dc, PLANES) != 8)
        return nullptr;
    return MakePalette(ReadSystemPaletteEntries(dc));
}

void DibColorTableFromPalette(BITMAPINFO& info, HPALETTE palette) {
    // The type declares only the table's first entry.
    const std::array table = ColorTableOf(palette);
    std::memcpy(reinterpret_cast<std::uint8_t*>(&info) + sizeof info.bmiHeader, table.data(),
                sizeof table);
}

void DibColorTableFromPalette(DibInfo& info, HPALETTE palette) {
    info.colors = ColorTableOf(palette);
}

void ReplacePaletteColour(HPALETTE palette, COLORREF from, COLORREF to) {
    const COLORREF wanted = RGB(GetRValue(from), GetGValue(from), GetBValue(from));
    std::vector<PALETTEENTRY> entries = ReadPaletteEntries(palette);
    for (PALETTEENTRY& entry : entries) {
        if (ToColorRef(entry) == wanted)
            entry = {GetRValue(to), GetGValue(to), GetBValue(to), entry.peFlags};
    }
    SetPaletteEntries(palette, 0, entries.size(), entries.data());
}
