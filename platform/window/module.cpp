#include "platform/window/module.h"

#include <array>

#include "platform/window/win_app.h"

HINSTANCE AfxGetResourceHandle() {
    return AfxGetApp() ? AfxGetApp()->GetResourceHandle() : AfxGetInstanceHandle();
}

std::string GetExePathWithoutExtension() {
    std::array<char, MAX_PATH + 1> path{};
    GetModuleFileNameA(nullptr, path.data(), MAX_PATH);
    const std::string full = path.data();
    const std::size_t dot = full.find_last_of(".\\");
    return dot != std::string::npos && full[dot] == '.' ? full.substr(0, dot) : full;
}

std::string GetExeName() {
    const std::string path = GetExePathWithoutExtension();
    return path.substr(path.rfind('\\') + 1);
}

std::string LoadResourceString(UINT id) {
    // A resource script's strings are no longer than this.
    std::array<char, 4098> text{};
    LoadStringA(AfxGetResourceHandle(), id, text.data(), text.size());
    return text.data();
}
