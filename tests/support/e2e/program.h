// A running program that a test has started. It does not outlive the test.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/win32/handles.h"
#include "platform/win32/pinned.h"

class Program : Pinned {
public:
    // Starts in the test's own working folder. A program that does not start fails the test.
    explicit Program(const std::string& path, const std::string& arguments = {});
    ~Program();

    HANDLE Process() const { return m_process.get(); }
    bool IsRunning() const;

    // The exit code; nothing when the program goes on running.
    std::optional<DWORD> WaitForExit() const;

    // The program's visible top-level windows of a class, front to back.
    std::vector<HWND> Windows(const std::string& className) const;

    // Waits for the first of those. Null when none shows, or the program ends.
    HWND WaitForWindow(const std::string& className) const;

private:
    UniqueHandle m_process;
};
