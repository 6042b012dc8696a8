// Makes, reads and changes GDI palettes. What makes one gives null on failure.
#pragma once

#include <span>
#include <vector>

#include "platform/formats/byte_reader.h"
#include "platform/win32/handles.h"
#include "toolkit/formats/color_entry.h"
#include "toolkit/gdi/dib_header.h"

// Null for no entries.
UniquePalette MakePalette(std::span<const PALETTEENTRY> entries);
UniquePalette MakePalette(std::span<const ColorEntry> entries);

// None for a null palette.
int PaletteEntryCount(HPALETTE palette);
std::vector<PALETTEENTRY> ReadPaletteEntries(HPALETTE palette);

// All 256 of them; black on a device that has no palette.
std::vector<PALETTEENTRY> ReadSystemPaletteEntries(HDC dc);

UniquePalette PaletteFromDib(ByteView dib);
UniquePalette PaletteFromDibHandle(HGLOBAL block);

// From a raw palette resource.
UniquePalette LoadPaletteResource(HMODULE module, int id);

// Copies at most 256 entries. Flags other than 0 replace those of every entry.
UniquePalette CopyPaletteWithFlags(HPALETTE palette, BYTE flags);

// Null unless the device has 8 bits to a pixel.
UniquePalette SnapshotSystemPalette(HDC dc);

// Writes all 256 colours, black where the palette has none. A BITMAPINFO must have room for them.
void DibColorTableFromPalette(BITMAPINFO& info, HPALETTE palette);
void DibColorTableFromPalette(DibInfo& info, HPALETTE palette);

void ReplacePaletteColour(HPALETTE palette, COLORREF from, COLORREF to);

constexpr COLORREF ToColorRef(PALETTEENTRY entry) {
    return RGB(entry.peRed, entry.peGreen, entry.peBlue);
}
