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
        : dc_(CreateCompatibleDC(device)), selection_(dc_.get(), bitmap) {}

    HDC get() const { return dc_.get(); }
    explicit operator bool() const { return static_cast<bool>(selection_); }

private:
    UniqueDC dc_;
    Selection selection_;
};

inline bool StretchRect(HDC target, const RECT& to, HDC source, const RECT& from,
                        DWORD rasterOperation) {
    return StretchBlt(target, to.left, to.top, RectWidth(to), RectHeight(to), source, from.left,
                      from.top, RectWidth(from), RectHeight(from), rasterOperation);
}
