// Functions of Windows' sound and shell DLLs that are bound when they are first called, instead of
// before the program begins. winmm brings four more DLLs with it, and none of them is needed before
// the catalog's first page shows: the sound manager's first question, which is asked once that page
// is on the screen, loads them. shell32 and the two it brings are needed only to start a title, or
// for the tray's icon.
//
// Every call of a Windows function goes through its import slot. The slots of these functions are
// defined here instead of by the DLLs' import libraries, and each holds at first a function that
// binds its slot and then makes the call. Their DLLs therefore no longer appear among the programs'
// imports. A function of these DLLs that is not listed here is imported as usual, and brings its
// DLL back into every start.
#include <array>
#include <atomic>
#include <cstddef>
#include <string>

#include "platform/win32/win32.h"

namespace {

constexpr char kWinmm[] = "winmm.dll";
constexpr char kShell32[] = "shell32.dll";

// A DLL that is loaded by its bare name is looked for beside the program first, and winmm is not
// among those that Windows always takes from its own folder. So each comes from the system folder
// by its full path, and the search for the DLLs that it brings begins there too.
HMODULE LoadSystemLibrary(const char* dll) {
    std::array<char, MAX_PATH> folder{};
    const UINT length = GetSystemDirectoryA(folder.data(), static_cast<UINT>(folder.size()));
    if (length == 0 || length >= folder.size())
        return nullptr;
    const std::string path = std::string{folder.data(), length} + '\\' + dll;
    return LoadLibraryExA(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

// A DLL of Windows' own that is missing, or lacks one of its functions, leaves nothing to fall
// back on. The DLL stays loaded for as long as the program runs, since the slot points into it.
template <typename Pointer>
Pointer Bind(Pointer* slot, const char* dll, const char* name) {
    const HMODULE module = LoadSystemLibrary(dll);
    const FARPROC address = module ? GetProcAddress(module, name) : nullptr;
    if (!address)
        FatalAppExitA(0, name);
    const auto bound = reinterpret_cast<Pointer>(reinterpret_cast<void*>(address));
    std::atomic_ref{*slot}.store(bound, std::memory_order_release);
    return bound;
}

template <typename Pointer>
struct LateBound;

template <typename Result, typename... Arguments>
struct LateBound<Result(WINAPI*)(Arguments...)> {
    using Pointer = Result(WINAPI*)(Arguments...);

    // On 32 bits the slot's name ends in the size of the arguments, each of which takes a multiple
    // of four bytes of the stack. Some of them are pointers, whose own size is meant.
    static constexpr std::size_t kStackBytes =
        (0 + ... + ((sizeof(Arguments) + 3) / 4 * 4));  // NOLINT(bugprone-sizeof-expression)

    template <Pointer* slot, const char* dll, const char* name>
    static Result WINAPI First(Arguments... arguments) {
        return Bind(slot, dll, name)(arguments...);
    }
};

}  // namespace

#ifdef _WIN64
#define IMPORT_SLOT(function, stackBytes) "__imp_" #function
#else
#define IMPORT_SLOT(function, stackBytes) "__imp__" #function "@" #stackBytes
#endif

#define BIND_LATE(dll, function, stackBytes)                                                      \
    static_assert(sizeof(void*) == 8 ||                                                           \
                  LateBound<decltype(&(function))>::kStackBytes == (stackBytes));                 \
    namespace {                                                                                   \
    constexpr char k_##function[] = #function;                                                    \
    }                                                                                             \
    extern "C" decltype(&(function)) bound_##function __asm__(IMPORT_SLOT(function, stackBytes)); \
    decltype(&(function)) bound_##function =                                                      \
        &LateBound<decltype(&(function))>::First<&bound_##function, dll, k_##function>

BIND_LATE(kWinmm, mciSendCommandA, 16);
BIND_LATE(kWinmm, midiOutGetNumDevs, 0);
BIND_LATE(kWinmm, mmioClose, 8);
BIND_LATE(kWinmm, mmioOpenA, 12);
BIND_LATE(kWinmm, mmioRead, 12);
BIND_LATE(kWinmm, mmioSeek, 12);
BIND_LATE(kWinmm, waveOutClose, 4);
BIND_LATE(kWinmm, waveOutOpen, 24);
BIND_LATE(kWinmm, waveOutPause, 4);
BIND_LATE(kWinmm, waveOutPrepareHeader, 12);
BIND_LATE(kWinmm, waveOutReset, 4);
BIND_LATE(kWinmm, waveOutRestart, 4);
BIND_LATE(kWinmm, waveOutUnprepareHeader, 12);
BIND_LATE(kWinmm, waveOutWrite, 12);
BIND_LATE(kShell32, ShellExecuteExA, 4);
BIND_LATE(kShell32, Shell_NotifyIconA, 8);

// The release builds compile this folder as one file.
#undef BIND_LATE
#undef IMPORT_SLOT
