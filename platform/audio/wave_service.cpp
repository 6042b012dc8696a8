#include "platform/audio/wave_service.h"

#include <algorithm>
#include <iterator>

namespace {

// Where a thread began is told only by ntdll, as this class of a thread's information.
using QueryThreadInformation = LONG(WINAPI*)(HANDLE thread, int informationClass, void* information,
                                             ULONG size, ULONG* returnedSize);
constexpr int kThreadStartAddress = 9;

QueryThreadInformation ThreadQuery() {
    const HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    return ntdll ? reinterpret_cast<QueryThreadInformation>(
                       reinterpret_cast<void*>(GetProcAddress(ntdll, "NtQueryInformationThread")))
                 : nullptr;
}

bool BeganIn(HMODULE module, HANDLE thread, QueryThreadInformation query) {
    void* start = nullptr;
    if (query(thread, kThreadStartAddress, &start, sizeof start, nullptr) != 0 || !start)
        return false;
    HMODULE owner = nullptr;
    return GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                                  GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                              static_cast<LPCSTR>(start), &owner) &&
           owner == module;
}

}  // namespace

std::vector<UniqueHandle> WaveServiceThreads() {
    std::vector<UniqueHandle> threads;
    const HMODULE winmm = GetModuleHandleA("winmm.dll");
    const QueryThreadInformation query = ThreadQuery();
    const UniqueHandle snapshot{NullIfInvalid(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0))};
    if (!winmm || !query || !snapshot)
        return threads;

    THREADENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Thread32First(snapshot.get(), &entry); more;
         more = Thread32Next(snapshot.get(), &entry)) {
        if (entry.th32OwnerProcessID != GetCurrentProcessId() ||
            entry.th32ThreadID == GetCurrentThreadId())
            continue;
        UniqueHandle thread{
            OpenThread(SYNCHRONIZE | THREAD_QUERY_INFORMATION, FALSE, entry.th32ThreadID)};
        if (thread && BeganIn(winmm, thread.get(), query))
            threads.push_back(std::move(thread));
    }
    return threads;
}

void AwaitWaveServiceThreads(DWORD patienceMs) {
    const std::vector<UniqueHandle> threads = WaveServiceThreads();
    std::vector<HANDLE> handles;
    std::ranges::transform(threads, std::back_inserter(handles), &UniqueHandle::get);
    handles.resize(std::min<std::size_t>(handles.size(), MAXIMUM_WAIT_OBJECTS));
    if (!handles.empty())
        WaitForMultipleObjects(static_cast<DWORD>(handles.size()), handles.data(), TRUE,
                               patienceMs);
}
