// A memory device context that keeps a borrowed bitmap selected. A bitmap can be in only one device
// context at a time.
#pragma once

#include "platform/win32/gdi_types.h"
#include "platform/win32/handles.h"
#include "platform/win32/scopes.h"

class BitmapDC {
public:
    // Compatible with the screen, unless another device context is given.
    explicit BitmapDC(HBITMAP bitmap, HDC device = nullptr)
        : m_dc(CreateCompatibleDC(device)), m_selection(m_dc.get(), bitmap) {}

    HDC get() const { return m_dc.get(); }
    explicit operator bool() const { return static_cast<bool>(m_selection); }

private:
    UniqueDC m_dc;
    Selection m_selection;
};

// For brief use by code that undoes its selections. Making a device
// context takes ten times as long as drawing a small cel.
inline const UniqueDC kScratchDC{CreateCompatibleDC(nullptr)};

inline bool StretchRect(HDC target, const RECT& to, HDC source, const RECT& from,
                        DWORD rasterOperation) {
    return StretchBlt(target, to.left, to.top, RectWidth(to), RectHeight(to), source, from.left,
                      from.top, RectWidth(from), RectHeight(from), rasterOperation);
}
