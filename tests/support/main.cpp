#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <typeinfo>

#include <cxxabi.h>
#include <gmock/gmock.h>

#include "platform/win32/win32.h"

namespace {

// What the exception handlers need to print a line, kept aside while the stack is still deep
// enough.
constexpr ULONG kStackForTheReport = 64 * 1024;

// Straight to the handle, past the C run time, whose lock the crashed code may hold. On stderr,
// where a death test looks for it.
void Say(const char* line) {
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_ERROR_HANDLE), line, static_cast<DWORD>(std::strlen(line)), &written,
              nullptr);
}

// With no clean-up, which could wait for ever on what the failed test has left running.
[[noreturn]] void EndAtOnce() {
    TerminateProcess(GetCurrentProcess(), 3);
    std::_Exit(3);
}

// The address alone is enough for addr2line in the suite's own image; elsewhere the module says
// where it was.
[[noreturn]] void EndOnCrash(const EXCEPTION_RECORD& record) {
    char module[MAX_PATH] = "";
    HMODULE owner = nullptr;
    if (GetModuleHandleExA(
            GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
            static_cast<LPCSTR>(record.ExceptionAddress), &owner) &&
        owner != GetModuleHandleA(nullptr))
        GetModuleFileNameA(owner, module, sizeof module);
    const char* name = std::strrchr(module, '\\');
    name = name ? name + 1 : module;

    char line[MAX_PATH + 64];
    std::snprintf(line, sizeof line, "\nCrashed with exception %08lx at %p%s%s\n",
                  record.ExceptionCode, record.ExceptionAddress, *name ? " in " : "", name);
    Say(line);
    EndAtOnce();
}

// Windows lets a window procedure or GoogleTest swallow a crash. This sees it first.
LONG CALLBACK EndOnOwnCrash(EXCEPTION_POINTERS* exception) {
    const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    switch (record.ExceptionCode) {
    case EXCEPTION_ACCESS_VIOLATION:
    case EXCEPTION_ILLEGAL_INSTRUCTION:
    case EXCEPTION_PRIV_INSTRUCTION:
    case EXCEPTION_INT_DIVIDE_BY_ZERO:
    case EXCEPTION_STACK_OVERFLOW:
        break;
    default:
        return EXCEPTION_CONTINUE_SEARCH;
    }

    // Some of Windows' own functions probe a pointer by using it, and catch the fault.
    MEMORY_BASIC_INFORMATION memory{};
    VirtualQuery(record.ExceptionAddress, &memory, sizeof memory);
    if (memory.Type == MEM_IMAGE && memory.AllocationBase != GetModuleHandleA(nullptr))
        return EXCEPTION_CONTINUE_SEARCH;
    EndOnCrash(record);
}

// Names the exception that std::terminate was called for, by its type where the run time still
// knows it, and by what it says of itself where it is a std::exception.
[[noreturn]] void EndOnTerminate() {
    const std::type_info* type = abi::__cxa_current_exception_type();
    if (!type) {
        Say("\nTerminated without an exception\n");
        EndAtOnce();
    }
    int status = -1;
    const std::unique_ptr<char, decltype(&std::free)> demangled{
        abi::__cxa_demangle(type->name(), nullptr, nullptr, &status), &std::free};
    const char* name = demangled ? demangled.get() : type->name();
    char line[1024];
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& exception) {
        std::snprintf(line, sizeof line, "\nUncaught exception of type %s: %s\n", name,
                      exception.what());
    } catch (...) {
        std::snprintf(line, sizeof line, "\nUncaught exception of type %s\n", name);
    }
    Say(line);
    EndAtOnce();
}

LPTOP_LEVEL_EXCEPTION_FILTER runTimeFilter = nullptr;

// Whatever no one handles ends the process, in whichever module or thread it came.
LONG WINAPI EndOnUnhandled(EXCEPTION_POINTERS* exception) {
    // The C run time's filter sends a C++ exception that no one catches back to its throw, which
    // calls std::terminate, and so EndOnTerminate.
    if (runTimeFilter) {
        const LONG verdict = runTimeFilter(exception);
        if (verdict != EXCEPTION_CONTINUE_SEARCH)
            return verdict;
    }
    EndOnCrash(*exception->ExceptionRecord);
}

}  // namespace

int main(int argc, char** argv) {
    // Nothing that was printed may wait in a buffer for an end that never comes.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    ULONG reserve = kStackForTheReport;
    SetThreadStackGuarantee(&reserve);
    AddVectoredExceptionHandler(1, EndOnOwnCrash);
    runTimeFilter = SetUnhandledExceptionFilter(EndOnUnhandled);
    std::set_terminate(EndOnTerminate);
    std::signal(SIGABRT, [](int) {
        Say("\nAborted\n");
        EndAtOnce();
    });
    GTEST_FLAG_SET(catch_exceptions, false);
    testing::InitGoogleMock(&argc, argv);
    const int result = RUN_ALL_TESTS();
    if (testing::UnitTest::GetInstance()->test_to_run_count() > 0)
        return result;
    std::puts("No test matches the filter.");
    return 1;
}
