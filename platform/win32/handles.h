// Owners of Windows handles. Each is a std::unique_ptr that gives its handle back the right way.
#pragma once

#include <memory>
#include <type_traits>

#include "platform/win32/win32.h"

template <typename Handle, auto Release>
struct HandleDeleter {
    void operator()(Handle handle) const { Release(handle); }
};

template <typename Handle, auto Release>
using Unique = std::unique_ptr<std::remove_pointer_t<Handle>, HandleDeleter<Handle, Release>>;

using UniqueBitmap = Unique<HBITMAP, DeleteObject>;
using UniqueBrush = Unique<HBRUSH, DeleteObject>;
using UniqueFont = Unique<HFONT, DeleteObject>;
using UniquePalette = Unique<HPALETTE, DeleteObject>;
using UniquePen = Unique<HPEN, DeleteObject>;
using UniqueRegion = Unique<HRGN, DeleteObject>;
using UniqueDC = Unique<HDC, DeleteDC>;

using UniqueIcon = Unique<HICON, DestroyIcon>;
using UniqueMenu = Unique<HMENU, DestroyMenu>;
using UniqueWindow = Unique<HWND, DestroyWindow>;

using UniqueGlobal = Unique<HGLOBAL, GlobalFree>;
using UniqueHandle = Unique<HANDLE, CloseHandle>;
using UniqueKey = Unique<HKEY, RegCloseKey>;
using UniqueModule = Unique<HMODULE, FreeLibrary>;
using UniqueSearch = Unique<HANDLE, FindClose>;

// CreateFile and FindFirstFile fail with INVALID_HANDLE_VALUE; an owner expects null.
inline HANDLE NullIfInvalid(HANDLE handle) {
    return handle == INVALID_HANDLE_VALUE ? nullptr : handle;
}
