// The other suites rely on these parts of the test rig to notice their faults.
#include <climits>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include "platform/win32/scopes.h"
#include "tests/support/files.h"
#include "tests/support/gdi_leak_check.h"
#include "tests/support/guarded_buffer.h"
#include "tests/support/host.h"
#include "tests/support/resource_library.h"
#include "tests/support/waiting.h"

TEST(Rig, NoticesAGdiObjectThatIsLeftBehind) {
    UniqueBrush brush;
    EXPECT_NONFATAL_FAILURE(
        {
            const GdiLeakCheck check;
            brush.reset(CreateSolidBrush(RGB(1, 2, 3)));
        },
        "left behind");

    const GdiLeakCheck check;
    const UniqueBitmap bitmap{CreateBitmap(1, 1, 1, 1, nullptr)};
    const UniqueDC dc{CreateCompatibleDC(nullptr)};
    const Selection selected{dc.get(), bitmap.get()};
}

TEST(Rig, CountsNoGdiObjectsForWindowsThatComeAndGo) {
    const auto countAmong = [](int windowCount) {
        std::vector<HWND> windows;
        for (int i = 0; i < windowCount; ++i) {
            windows.push_back(CreateWindowA("STATIC", "", WS_POPUP | WS_VISIBLE, i, i, 9, 9,
                                            nullptr, nullptr, nullptr, nullptr));
            const WindowDC used{windows.back()};
        }
        const int count = CountGdiObjects();
        for (HWND window : windows)
            DestroyWindow(window);
        return count;
    };
    const int first = countAmong(1);
    for (const int windowCount : {0, 2, 20, 0})
        EXPECT_EQ(countAmong(windowCount), first) << windowCount;
}

TEST(Rig, AnOverrunEndsTheTest) {
    const GuardedBuffer buffer{10};
    volatile std::uint8_t* const bytes = buffer.Span().data();
    bytes[9] = 1;
    EXPECT_EXIT(bytes[10] = 1, testing::ExitedWithCode(3), "");
}

namespace {

int Recurse(int depth) {
    volatile char frame[256];
    frame[0] = static_cast<char>(depth);
    return depth > 0 ? Recurse(depth - 1) + frame[0] : frame[0];
}

void OverflowTheStack() {
    Recurse(INT_MAX);
}

// A fault in Windows' own code, which the first handler leaves for Windows to catch if it will.
void FaultInTheRunTime() {
    using Copy = void* (*)(void*, const void*, std::size_t);
    const auto copy = reinterpret_cast<Copy>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("msvcrt"), "memcpy")));
    char target[8];
    copy(target, reinterpret_cast<const void*>(16), sizeof target);
}

LRESULT CALLBACK ThrowOnUserMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_USER)
        throw std::invalid_argument{"no such page"};
    return DefWindowProcA(window, message, wParam, lParam);
}

// Windows' own code lies between the throw and any catch, and the two widths unwind through it in
// ways of their own.
void ThrowInAWindowProcedure() {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = ThrowOnUserMessage;
    windowClass.lpszClassName = "RigThrows";
    RegisterClassA(&windowClass);
    const HWND window = CreateWindowA(windowClass.lpszClassName, "", WS_POPUP, 0, 0, 9, 9, nullptr,
                                      nullptr, nullptr, nullptr);
    SendMessageA(window, WM_USER, 0, 0);
}

}  // namespace

TEST(Rig, SaysHowASuiteEndedEarly) {
    const struct {
        void (*end)();
        const char* said;
    } cases[] = {
        {FaultInTheRunTime, R"(Crashed with exception c0000005 at \w+ in msvcrt\.dll)"},
        {OverflowTheStack, R"(Crashed with exception c00000fd at \w+)"},
        {[] { std::abort(); }, "Aborted"},
        // GoogleTest catches what its test throws, but not what a thread of it does.
        {[] { std::thread{[] { throw std::out_of_range{"no such cel"}; }}.join(); },
         "Uncaught exception of type std::out_of_range: no such cel"},
        {[] { std::thread{[] { throw 7; }}.join(); }, "Uncaught exception of type int"},
        {[] { std::thread{ThrowInAWindowProcedure}.join(); },
         "Uncaught exception of type std::invalid_argument: no such page"},
        {[] { std::thread{[] {}}; }, "Terminated without an exception"},
    };
    // Once, and nothing else.
    for (const auto& [end, said] : cases)
        EXPECT_EXIT(end(), testing::ExitedWithCode(3),
                    testing::MatchesRegex(std::string{"\n"} + said + "\n"));
}

namespace {

constexpr const char* kEndAtOnce = "RIG_TEST_ENDS_AT_ONCE";

// As every 32-bit suite ends, with code 0 and before GoogleTest begins, under a Wine without its
// 32-bit half. Only the rig's own test below asks for it.
const struct EndsAtOnceWhenAsked {
    EndsAtOnceWhenAsked() {
        if (std::getenv(kEndAtOnce))
            std::exit(0);
    }
} endsAtOnceWhenAsked;

}  // namespace

TEST(Rig, FailsASuiteThatEndsBeforeItsFirstTest) {
    char suite[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, suite, sizeof suite);
    const std::string program = std::strrchr(suite, '\\') + 1;
    const struct {
        const char* name;
        bool endsAtOnce;
        const char *options, *arguments;
        testing::Matcher<std::string> said;
    } cases[] = {
        {"a suite that ends at once", true, "--suite", "",
         "headless: " + program + " ended before its first test, with code 0\ncode 1\n"},
        // As the catalog, the tray program and the benchmarks run.
        {"not a suite", true, "", "", "code 0\n"},
        {"a suite that runs", false, "--suite", "--gtest_filter=Rig.BuildsAResourceLibrary",
         testing::AllOf(testing::HasSubstr("[  PASSED  ] 1 test."),
                        testing::EndsWith("\ncode 0\n"))},
    };
    for (const auto& [name, endsAtOnce, options, arguments, said] : cases) {
        std::string command = endsAtOnce ? std::string{kEndAtOnce} + "=1 " : "";
        command += "'" + HostPath(SourcePath("scripts/headless")) + "' --no-sound " + options +
                   " wine '" + HostPath(suite) + "' " + arguments + "; echo \"code $?\"";
        EXPECT_THAT(RunOnHost(command), said) << name;
    }
}

TEST(Rig, BuildsAResourceLibrary) {
    ResourceLibrary library;
    const HMODULE module = library.Add(320, 7, Bytes{1, 2, 3}).Add(2, 9, Bytes(70'000)).Load();
    const HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(7), MAKEINTRESOURCEA(320));
    ASSERT_EQ(SizeofResource(module, found), 3U);
    EXPECT_EQ(static_cast<const char*>(LockResource(LoadResource(module, found)))[2], 3);
}

// GetCursorPos has answered the old position just after xdotool returned, so the move is awaited.
TEST(Rig, MovesTheRealMouse) {
    RunOnHost("xdotool mousemove 123 45");
    POINT cursor{};
    const bool arrived =
        WaitUntil([&] { return GetCursorPos(&cursor) && cursor.x == 123 && cursor.y == 45; });
    EXPECT_TRUE(arrived) << "the cursor stays at (" << cursor.x << ", " << cursor.y << ")";
}

TEST(Rig, AFailedAssertionOfTheStandardLibraryEndsTheTest) {
    const std::vector<int> empty;
    EXPECT_EXIT(std::ignore = empty.front(), testing::ExitedWithCode(3), "");
}
