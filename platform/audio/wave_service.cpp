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

struct WinmmThread {
    DWORD id;
    const void* start;
    UniqueHandle handle;
};

// The other threads of this process that began in winmm.
std::vector<WinmmThread> WinmmThreads() {
    std::vector<WinmmThread> threads;
    const HMODULE winmm = GetModuleHandleA("winmm.dll");
    const QueryThreadInformation query = ThreadQuery();
    if (!winmm || !query)
        return threads;
    const UniqueHandle snapshot{NullIfInvalid(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0))};
    if (!snapshot)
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
        void* start = nullptr;
        HMODULE owner = nullptr;
        if (thread &&
            query(thread.get(), kThreadStartAddress, &start, sizeof start, nullptr) == 0 && start &&
            GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                                   GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                               static_cast<LPCSTR>(start), &owner) &&
            owner == winmm)
            threads.push_back({entry.th32ThreadID, start, std::move(thread)});
    }
    return threads;
}

template <typename Value>
bool Contains(const std::vector<Value>& values, const Value& value) {
    return std::ranges::find(values, value) != values.end();
}

}  // namespace

bool WaveServiceStarts::Learning() const {
    const std::scoped_lock lock{m_mutex};
    return m_starts.empty();
}

void WaveServiceStarts::Learn(const std::vector<DWORD>& before) {
    std::vector<WinmmThread> threads = WinmmThreads();
    const std::scoped_lock lock{m_mutex};
    for (const WinmmThread& thread : threads) {
        if (!Contains(before, thread.id) && !Contains(m_starts, thread.start))
            m_starts.push_back(thread.start);
    }
}

std::vector<UniqueHandle> WaveServiceStarts::Threads() const {
    std::vector<WinmmThread> threads = WinmmThreads();
    std::vector<UniqueHandle> service;
    const std::scoped_lock lock{m_mutex};
    for (WinmmThread& thread : threads) {
        if (m_starts.empty() || Contains(m_starts, thread.start))
            service.push_back(std::move(thread.handle));
    }
    return service;
}

WaveServiceStarts& ProgramWaveServiceStarts() {
    static WaveServiceStarts starts;
    return starts;
}

// Until then, every call looks, since one that finds the service's thread already running (started
// by another user of the service) learns nothing.
WaveServiceCall::WaveServiceCall(WaveServiceStarts& starts)
    : m_starts(starts), m_learning(starts.Learning()) {
    if (m_learning)
        std::ranges::transform(WinmmThreads(), std::back_inserter(m_before), &WinmmThread::id);
}

WaveServiceCall::~WaveServiceCall() {
    if (m_learning)
        m_starts.Learn(m_before);
}

void AwaitWaveServiceThreads(DWORD patienceMs, const WaveServiceStarts& starts) {
    const std::vector<UniqueHandle> threads = starts.Threads();
    std::vector<HANDLE> handles;
    std::ranges::transform(threads, std::back_inserter(handles), &UniqueHandle::get);
    handles.resize(std::min<std::size_t>(handles.size(), MAXIMUM_WAIT_OBJECTS));
    if (!handles.empty())
        WaitForMultipleObjects(static_cast<DWORD>(handles.size()), handles.data(), TRUE,
                               patienceMs);
}
