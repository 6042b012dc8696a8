// Binds a function of winmm late, as the programs do, and ends with what it answered. Given
// "by-name", it loads winmm by its bare name instead, as the programs did before.
#include <cstring>

#include "platform/win32/win32.h"

int main(int argc, char** argv) {
    if (argc < 2 || std::strcmp(argv[1], "by-name") != 0)
        return static_cast<int>(midiOutGetNumDevs());
    using Count = UINT(WINAPI*)();
    const HMODULE winmm = LoadLibraryA("winmm.dll");
    const auto count = reinterpret_cast<Count>(
        reinterpret_cast<void*>(winmm ? GetProcAddress(winmm, "midiOutGetNumDevs") : nullptr));
    return count ? static_cast<int>(count()) : -1;
}
