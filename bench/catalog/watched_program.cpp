#include "bench/catalog/watched_program.h"

#include <stdexcept>

#include "platform/win32/gdi_types.h"
#include "platform/win32/scopes.h"

// These need Windows' main header before them.
#include <psapi.h>
#include <tlhelp32.h>

namespace {

// Sky on the page, and white in the empty window.
constexpr POINT kBareSpot{4, 400};

POINT OnScreen(POINT point) {
    return {point.x + GetSystemMetrics(SM_CXSCREEN) / 2 - 320,
            point.y + GetSystemMetrics(SM_CYSCREEN) / 2 - 240};
}

COLORREF PixelAt(POINT point) {
    const POINT place = OnScreen(point);
    return GetPixel(WindowDC{}.get(), place.x, place.y);
}

void AwaitChange(POINT point, COLORREF from) {
    constexpr ULONGLONG kPatienceMs = 60'000;
    const ULONGLONG start = GetTickCount64();
    while (PixelAt(point) == from) {
        if (GetTickCount64() - start > kPatienceMs)
            throw std::runtime_error{"the screen changes"};
        Sleep(1);
    }
}

// As with a hand on the mouse, the program has seen the pointer arrive before the press. Returns
// the colour that the watched point has then.
COLORREF Aim(POINT point, POINT watched) {
    constexpr DWORD kAimMs = 200;
    const POINT place = OnScreen(point);
    SetCursorPos(place.x, place.y);
    Sleep(kAimMs);
    return PixelAt(watched);
}

Seconds ThreadTime(DWORD id) {
    const UniqueHandle thread{OpenThread(THREAD_QUERY_INFORMATION, FALSE, id)};
    FILETIME created{}, ended{}, kernel{}, user{};
    GetThreadTimes(thread.get(), &created, &ended, &kernel, &user);
    const auto seconds = [](FILETIME time) {
        return Seconds{(time.dwHighDateTime * 0x1p32 + time.dwLowDateTime) * 100e-9};
    };
    return seconds(kernel) + seconds(user);
}

}  // namespace

// The desktop is black, and so is the catalog's frame until the page is painted.
WatchedProgram::WatchedProgram(const std::filesystem::path& path) {
    while (const COLORREF leftOver = PixelAt(kBareSpot))
        AwaitChange(kBareSpot, leftOver);

    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    m_startTime = TimeOnce([&] {
        if (!CreateProcessA(path.string().c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr,
                            nullptr, &startup, &started))
            throw std::runtime_error{path.string() + " starts"};
        const UniqueHandle thread{started.hThread};
        m_process.reset(started.hProcess);
        AwaitChange(kBareSpot, kBlack);
    });
}

WatchedProgram::~WatchedProgram() {
    TerminateProcess(m_process.get(), 0);
    WaitForSingleObject(m_process.get(), INFINITE);
}

double WatchedProgram::PeakMegabytes() const {
    PROCESS_MEMORY_COUNTERS memory{};
    GetProcessMemoryInfo(m_process.get(), &memory, sizeof memory);
    return static_cast<double>(memory.PeakWorkingSetSize) / (1 << 20);
}

// Wine's GetProcessTimes answers for the caller, whichever process is asked about.
Seconds WatchedProgram::ProcessorTime() const {
    const UniqueHandle threads{CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0)};
    THREADENTRY32 thread{};
    thread.dwSize = sizeof thread;
    Seconds total{};
    for (bool found = Thread32First(threads.get(), &thread); found;
         found = Thread32Next(threads.get(), &thread)) {
        if (thread.th32OwnerProcessID == GetProcessId(m_process.get()))
            total += ThreadTime(thread.th32ThreadID);
    }
    return total;
}

void WatchedProgram::Click(POINT point, POINT watched) {
    const COLORREF before = Aim(point, watched);
    mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
    mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
    AwaitChange(watched, before);
}

Seconds WatchedProgram::Press(POINT point, POINT watched) {
    const COLORREF before = Aim(point, watched);
    const Seconds time = TimeOnce([&] {
        mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
        AwaitChange(watched, before);
    });
    mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
    return time;
}
