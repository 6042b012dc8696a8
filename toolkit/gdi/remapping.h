// Changes the colour indices of a DIB's pixels: one index for another, or all for those of the
// nearest colours in a palette.
#pragma once

#include "toolkit/core/memory.h"
#include "toolkit/formats/index_map.h"

// These two change only an uncompressed 8-bit image.
void ReplaceDibIndex(const BITMAPINFOHEADER& header, ByteSpan bits, int from, int to);

// The new index is that of the nearest colour which differs from the old index's own.
void ReplaceDibIndexByColour(const BITMAPINFOHEADER& header, ByteSpan bits, HPALETTE palette,
                             int index, COLORREF colour);

// For each of the DIB's colours that the output has room for, the palette's nearest entry.
void MapDibColoursToPalette(ByteView dib, HPALETTE palette, ByteSpan output);

// These give a packed DIB the palette's colour table, and translate its pixels. The block moves, so
// read it anew afterwards. They return false, with the DIB as it was, when memory fails or it is
// not one of 4 or 8 bits and at most 256 colours.
bool RemapDibToPalette(LockedBlock& dib, HPALETTE palette);
bool RemapDibWithTable(LockedBlock& dib, HPALETTE palette, const IndexMap& table, int colorCount);
