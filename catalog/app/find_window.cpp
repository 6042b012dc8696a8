#include "catalog/app/find_window.h"

#include <array>
#include <string_view>

namespace {

struct WindowSearch {
    std::string_view windowClass;
    std::string_view caption;
    HWND found = nullptr;
};

using WindowName = std::array<char, 80>;

BOOL CALLBACK ExamineWindow(HWND window, LPARAM context) {
    auto& search = *reinterpret_cast<WindowSearch*>(context);
    WindowName caption{};
    WindowName windowClass{};
    GetWindowTextA(window, caption.data(), caption.size());
    GetClassNameA(window, windowClass.data(), windowClass.size());

    if (!search.windowClass.empty() && search.windowClass != windowClass.data())
        return TRUE;
    if (std::string_view{caption.data()}.find(search.caption) == std::string_view::npos)
        return TRUE;
    search.found = window;
    return FALSE;
}

}  // namespace

HWND FindWindowByClassAndCaption(const std::string& windowClass, const std::string& caption) {
    if (windowClass.empty() && caption.empty())
        return nullptr;
    WindowSearch search{windowClass, caption};
    EnumWindows(ExamineWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}
