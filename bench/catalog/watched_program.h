// A program that is measured from outside: by the screen, the mouse and the system's own counters.
// Points are on the catalog's page, which lies in the middle of the screen.
#pragma once

#include <filesystem>

#include "bench/support/measure.h"
#include "platform/win32/handles.h"
#include "platform/win32/pinned.h"

class WatchedProgram : Pinned {
public:
    // Returns when the program has painted its window.
    explicit WatchedProgram(const std::filesystem::path& path);
    ~WatchedProgram();

    Seconds StartTime() const { return m_startTime; }
    double PeakMegabytes() const;

    // Of the threads that it has now.
    Seconds ProcessorTime() const;

    // Clicks, and waits until the pixel at `watched` has changed. Throws when it never does.
    static void Click(POINT point, POINT watched);
    // The same with the button held until then, as a finger would. Returns how long that took.
    static Seconds Press(POINT point, POINT watched);

private:
    UniqueHandle m_process;
    Seconds m_startTime{};
};
