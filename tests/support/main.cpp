#include <csignal>
#include <cstdio>

#include <gmock/gmock.h>

#include "platform/win32/win32.h"

namespace {

// With no clean-up, which could wait for ever on what the failed test has left running.
void EndAtOnce() {
    std::fflush(stdout);
    TerminateProcess(GetCurrentProcess(), 3);
}

// Windows lets a window procedure or GoogleTest swallow a crash. This sees it first.
LONG CALLBACK EndOnCrash(EXCEPTION_POINTERS* exception) {
    const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    if (record.ExceptionCode != EXCEPTION_ACCESS_VIOLATION &&
        record.ExceptionCode != EXCEPTION_ILLEGAL_INSTRUCTION &&
        record.ExceptionCode != EXCEPTION_INT_DIVIDE_BY_ZERO)
        return EXCEPTION_CONTINUE_SEARCH;

    // Some of Windows' own functions probe a pointer by using it, and catch the fault.
    MEMORY_BASIC_INFORMATION memory{};
    VirtualQuery(record.ExceptionAddress, &memory, sizeof memory);
    if (memory.Type == MEM_IMAGE && memory.AllocationBase != GetModuleHandleA(nullptr))
        return EXCEPTION_CONTINUE_SEARCH;

    std::printf("Crashed with exception %08lx at %p\n", record.ExceptionCode,
                record.ExceptionAddress);
    EndAtOnce();
    return EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace

int main(int argc, char** argv) {
    AddVectoredExceptionHandler(1, EndOnCrash);
    std::signal(SIGABRT, [](int) { EndAtOnce(); });
    GTEST_FLAG_SET(catch_exceptions, false);
    testing::InitGoogleMock(&argc, argv);
    const int result = RUN_ALL_TESTS();
    if (testing::UnitTest::GetInstance()->test_to_run_count() > 0)
        return result;
    std::puts("No test matches the filter.");
    return 1;
}
