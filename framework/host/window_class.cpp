#include "framework/host/window_class.h"

#include <tuple>

#include "framework/host/app.h"
#include "platform/win32/handles.h"
#include "platform/window/module.h"

bool UseBackgroundClass(CREATESTRUCTA& cs, const char* name) {
    WNDCLASSA windowClass{};
    if (!GetClassInfoA(AfxGetInstanceHandle(), name, &windowClass)) {
        if (!GetClassInfoA(AfxGetInstanceHandle(), cs.lpszClass, &windowClass))
            return false;
        UniqueBrush background{CreateSolidBrush(GetMoxApp().GetArea().background)};
        windowClass.lpszClassName = name;
        windowClass.hbrBackground = background.get();
        // A registered class owns its brush.
        if (RegisterClassA(&windowClass))
            std::ignore = background.release();
    }
    cs.lpszClass = name;
    return true;
}
