// Scopes that borrow a device context or change its state, and undo that when they end.
#pragma once

#include "platform/win32/pinned.h"
#include "platform/win32/win32.h"

// The device context of a window's client area, or of the screen.
class WindowDC : Pinned {
public:
    explicit WindowDC(HWND window = nullptr) : m_window(window), m_dc(GetDC(window)) {}
    ~WindowDC() {
        if (m_dc)
            ReleaseDC(m_window, m_dc);
    }

    HDC get() const { return m_dc; }
    explicit operator bool() const { return m_dc != nullptr; }

private:
    HWND m_window;
    HDC m_dc;
};

// Keeps a bitmap, brush, font or pen selected. A null object selects nothing.
class Selection : Pinned {
public:
    Selection(HDC dc, HGDIOBJ object)
        : m_dc(dc), m_previous(object ? SelectObject(dc, object) : nullptr) {}
    ~Selection() {
        if (m_previous)
            SelectObject(m_dc, m_previous);
    }

    explicit operator bool() const { return m_previous != nullptr; }

private:
    HDC m_dc;
    HGDIOBJ m_previous;
};

enum class PaletteRole { Foreground, Background };

// Keeps a palette selected. A null palette selects and realizes nothing. The palette that it
// replaced is put back in the role given for that, which is by default the role of the selection.
class PaletteSelection : Pinned {
public:
    PaletteSelection(HDC dc, HPALETTE palette, PaletteRole role = PaletteRole::Foreground)
        : PaletteSelection(dc, palette, role, role) {}
    PaletteSelection(HDC dc, HPALETTE palette, PaletteRole role, PaletteRole restoredAs)
        : m_dc(dc),
          m_restoredInBackground(restoredAs == PaletteRole::Background),
          m_previous(palette ? SelectPalette(dc, palette, role == PaletteRole::Background)
                             : nullptr) {}
    ~PaletteSelection() {
        if (m_previous)
            SelectPalette(m_dc, m_previous, m_restoredInBackground);
    }

    // Returns the number of entries that were mapped anew.
    UINT Realize() const { return m_previous ? RealizePalette(m_dc) : 0; }

private:
    HDC m_dc;
    bool m_restoredInBackground;
    HPALETTE m_previous;
};

// Keeps one attribute of a device context set, through a setter that returns the old value.
template <typename Value, auto Set>
class AttributeScope : Pinned {
public:
    AttributeScope(HDC dc, Value value) : m_dc(dc), m_previous(Set(dc, value)) {}
    ~AttributeScope() { Set(m_dc, m_previous); }

private:
    HDC m_dc;
    Value m_previous;
};

using BkColorScope = AttributeScope<COLORREF, SetBkColor>;
using BkModeScope = AttributeScope<int, SetBkMode>;
using StretchModeScope = AttributeScope<int, SetStretchBltMode>;
using TextColorScope = AttributeScope<COLORREF, SetTextColor>;

// Puts back the whole state of a device context, its clipping region included.
class SavedDC : Pinned {
public:
    explicit SavedDC(HDC dc) : m_dc(dc), m_state(SaveDC(dc)) {}
    ~SavedDC() { RestoreDC(m_dc, m_state); }

private:
    HDC m_dc;
    int m_state;
};
