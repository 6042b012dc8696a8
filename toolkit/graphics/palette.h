// The colours that a program draws with. The working palette is the one that is realized and
// animated; an untouched copy, the reference palette, is what brightness is computed from.
#pragma once

#include <string>

#include "platform/formats/byte_reader.h"
#include "platform/win32/handles.h"
#include "platform/win32/pinned.h"
#include "toolkit/core/status.h"

class CMoxCanvas;

enum class FadeDirection { In, Out };

class CMoxPalette : Pinned {
public:
    static constexpr int kFullBrightness = 255;

    CMoxPalette();
    virtual ~CMoxPalette() = default;

    // Each load replaces the palettes, and leaves none when it fails. Resources come from the
    // current module.
    Status LoadResource(int id);
    Status LoadFile(const std::string& path);
    Status LoadRawResource(int id);
    Status CopyFrom(HPALETTE palette);
    Status Unload();
    virtual void DeletePalettes();

    // Lays the colours out as the system palette will hold them, between its static colours, so
    // that GDI need not translate pixels. Unless they keep their positions, all move up behind the
    // lower static colours.
    Status MakeIdentityPalette(bool keepPositions);

    // See ApplySystemPaletteUse.
    virtual void SetSystemPaletteUse(bool useStaticColours, bool setColours, bool broadcast);

    // Reserves the entries that brightness and fades change. A last entry beyond the palette, or
    // before the first, stands for the palette's last. The working palette gets a new handle.
    virtual Status SetAnimatedRange(int first, int last, CMoxCanvas* canvas);

    // These two do nothing on a screen without a palette. A fade returns when it is over; with a
    // step below 1 it goes straight to its last level.
    virtual void Fade(FadeDirection direction, int step, CMoxCanvas* canvas, int delayMs);
    virtual void SetBrightness(int level, CMoxCanvas* canvas);

    // These return the number of entries realized. A null device context stands for the screen.
    virtual int RealizeIntoCanvas(CMoxCanvas* canvas);
    virtual int Realize(HDC dc, bool forceBackground);

    // The working palette; null before a load.
    virtual HPALETTE GetHPalette() const { return m_working.get(); }
    virtual int EntryCount() const;

    // The colours as a grid of 16 x 16 cells, from (0, 0) to the rectangle's bottom-right corner.
    virtual void DrawSwatch(HDC dc, const RECT& rect, bool forceBackground);

private:
    Status LoadRiff(ByteView file);
    Status Adopt(UniquePalette working);

    UniquePalette m_working;
    UniquePalette m_reference;
    int m_firstAnimated = 1;
    int m_lastAnimated = 254;
    bool m_paletteDevice;
};

// The working palette; null for no palette.
inline HPALETTE HandleOf(const CMoxPalette* palette) {
    return palette ? palette->GetHPalette() : nullptr;
}
