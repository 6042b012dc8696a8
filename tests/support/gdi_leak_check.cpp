#include "tests/support/gdi_leak_check.h"

#include <array>
#include <optional>

#include <gtest/gtest.h>

#include "platform/win32/scopes.h"

// GetGuiResources answers 0 under Wine, so this asks for each handle value in turn. Device contexts
// of windows do not count: Windows keeps a cache of those.
int CountGdiObjects() {
    constexpr UINT_PTR kFirstHandle = 32;
    constexpr UINT_PTR kHandleLimit = 0x4000;

    // A device context in that cache keeps a region until its window moves or is destroyed, and the
    // cache grows with each new window. With all of a full cache in use, their number is constant.
    constexpr std::size_t kWineCacheSize = 64;
    std::array<std::optional<WindowDC>, kWineCacheSize> held;
    for (auto& dc : held)
        dc.emplace();

    int count = 0;
    for (UINT_PTR handle = kFirstHandle; handle < kHandleLimit; ++handle) {
        const DWORD type = GetObjectType(reinterpret_cast<HGDIOBJ>(handle));
        count += type != 0 && type != OBJ_DC;
    }
    return count;
}

GdiLeakCheck::~GdiLeakCheck() {
    EXPECT_LE(CountGdiObjects(), m_before) << "GDI objects were left behind";
}
