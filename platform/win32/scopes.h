// Scopes that borrow a device context or change its state, and undo that when they end.
#pragma once

#include "platform/win32/pinned.h"
#include "platform/win32/win32.h"

// The device context of a window's client area, or of the screen.
class WindowDC : Pinned {
public:
    explicit WindowDC(HWND window = nullptr) : window_(window), dc_(GetDC(window)) {}
    ~WindowDC() {
        if (dc_)
            ReleaseDC(window_, dc_);
    }

    HDC get() const { return dc_; }
    explicit operator bool() const { return dc_ != nullptr; }

private:
    HWND window_;
    HDC dc_;
};

// Keeps a bitmap, brush, font or pen selected. A null object selects nothing.
class Selection : Pinned {
public:
    Selection(HDC dc, HGDIOBJ object)
        : dc_(dc), previous_(object ? SelectObject(dc, object) : nullptr) {}
    ~Selection() {
        if (previous_)
            SelectObject(dc_, previous_);
    }

    explicit operator bool() const { return previous_ != nullptr; }

private:
    HDC dc_;
    HGDIOBJ previous_;
};

enum class PaletteRole { Foreground, Background };

// Keeps a palette selected. A null palette selects and realizes nothing.
class PaletteSelection : Pinned {
public:
    PaletteSelection(HDC dc, HPALETTE palette, PaletteRole role = PaletteRole::Foreground)
        : dc_(dc),
          background_(role == PaletteRole::Background),
          previous_(palette ? SelectPalette(dc, palette, background_) : nullptr) {}
    ~PaletteSelection() {
        if (previous_)
            SelectPalette(dc_, previous_, background_);
    }

    // Returns the number of entries that were mapped anew.
    UINT Realize() const { return previous_ ? RealizePalette(dc_) : 0; }

private:
    HDC dc_;
    bool background_;
    HPALETTE previous_;
};

// Keeps one attribute of a device context set, through a setter that returns the old value.
template <typename Value, auto Set>
class AttributeScope : Pinned {
public:
    AttributeScope(HDC dc, Value value) : dc_(dc), previous_(Set(dc, value)) {}
    ~AttributeScope() { Set(dc_, previous_); }

private:
    HDC dc_;
    Value previous_;
};

using BkColorScope = AttributeScope<COLORREF, SetBkColor>;
using BkModeScope = AttributeScope<int, SetBkMode>;
using StretchModeScope = AttributeScope<int, SetStretchBltMode>;
using TextColorScope = AttributeScope<COLORREF, SetTextColor>;

// Puts back the whole state of a device context, its clipping region included.
class SavedDC : Pinned {
public:
    explicit SavedDC(HDC dc) : dc_(dc), state_(SaveDC(dc)) {}
    ~SavedDC() { RestoreDC(dc_, state_); }

private:
    HDC dc_;
    int state_;
};
