#include "tests/support/e2e/program.h"

#include <tuple>

#include <gtest/gtest.h>

#include "tests/support/waiting.h"

Program::Program(const std::string& path, const std::string& arguments) {
    std::string line = '"' + path + "\" " + arguments;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessA(path.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &started)) {
        ADD_FAILURE() << path << " did not start: error " << GetLastError();
        return;
    }
    const UniqueHandle thread{started.hThread};
    m_process.reset(started.hProcess);
}

Program::~Program() {
    if (IsRunning() && TerminateProcess(Process(), 1))
        WaitForExit();
}

bool Program::IsRunning() const {
    return m_process && WaitForSingleObject(Process(), 0) == WAIT_TIMEOUT;
}

std::optional<DWORD> Program::WaitForExit() const {
    DWORD code = 0;
    if (!WaitUntil([this] { return !IsRunning(); }) || !GetExitCodeProcess(Process(), &code))
        return std::nullopt;
    return code;
}

std::vector<HWND> Program::Windows(const std::string& className) const {
    std::vector<HWND> windows;
    HWND window = nullptr;
    while ((window = FindWindowExA(nullptr, window, className.c_str(), nullptr))) {
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner == GetProcessId(Process()) && IsWindowVisible(window))
            windows.push_back(window);
    }
    return windows;
}

HWND Program::WaitForWindow(const std::string& className) const {
    std::vector<HWND> windows;
    std::ignore = WaitUntil([&] {
        windows = Windows(className);
        return !windows.empty() || !IsRunning();
    });
    return windows.empty() ? nullptr : windows.front();
}
