#include <gmock/gmock.h>

#include "tests/support/files.h"
#include "tests/support/manual_clock.h"
#include "toolkit/gdi/bit_flags.h"
#include "toolkit/gdi/blocks.h"
#include "toolkit/gdi/log_font.h"
#include "toolkit/gdi/profile.h"
#include "toolkit/gdi/rects.h"
#include "toolkit/gdi/wait.h"

TEST(Rects, FitInAnArea) {
    const RECT untouched{9, 9, 9, 9};
    const struct {
        FitMode mode;
        RECT source, area, expected;
    } cases[] = {
        {FitMode::Center, {5, 5, 8, 8}, {0, 0, 10, 10}, {3, 3, 6, 6}},
        {FitMode::Center, {0, 0, 13, 2}, {0, 20, 10, 30}, {-1, 24, 12, 26}},
        {FitMode::Scale, {0, 0, 200, 100}, {0, 0, 100, 100}, {0, 25, 100, 75}},
        {FitMode::Scale, {0, 0, 2, 3}, {10, 0, 30, 10}, {17, 0, 23, 10}},
        {FitMode::Stretch, {0, 0, 2, 3}, {1, 2, 30, 10}, {1, 2, 30, 10}},
        {FitMode::Stretch, {0, 0, 0, 3}, {1, 2, 30, 10}, untouched},
        {FitMode::Center, {0, 0, 2, 3}, {1, 2, 30, 2}, untouched},
        {FitMode{3}, {0, 0, 2, 3}, {1, 2, 30, 10}, untouched},
    };
    for (const auto& [mode, source, area, expected] : cases) {
        RECT out = untouched;
        FitRect(mode, source, area, out);
        EXPECT_EQ(out, expected);
    }

    RECT rect{};
    SetRectSorted(rect, 7, 1, 3, 9);
    EXPECT_EQ(rect, (RECT{3, 1, 7, 9}));
}

TEST(Wait, LastsAsLongAsAskedAcrossTheCountersWrap) {
    ManualClock clock{ManualClock::kWrap - 10};
    WaitMilliseconds(0);
    WaitMilliseconds(-5);
    EXPECT_EQ(clock.Uptime(), ManualClock::kWrap - 10);
    WaitMilliseconds(120);
    EXPECT_EQ(clock.Uptime(), ManualClock::kWrap + 110);
}

TEST(BitFlags, ChangeOnlyTheirBit) {
    EXPECT_EQ(ToggleBit(0b0110, 2), 0b0010U);
    EXPECT_EQ(SetBitTo(1, 31, true), 0x80000001U);
    EXPECT_EQ(SetBitTo(0b0111, 1, false), 0b0101U);
}

TEST(Profile, NumbersAreWrittenInDecimal) {
    const TempFolder folder;
    EXPECT_TRUE(WriteIniInt("Game", "Score", -42, folder.Path("A.INI").c_str()));
    EXPECT_EQ(ReadText(folder.Path("A.INI")), "[Game]\r\nScore=-42\r\n");
    EXPECT_TRUE(WriteWinIniInt("Nimbal Test", "Score", 42));
    EXPECT_EQ(GetProfileIntA("Nimbal Test", "Score", 0), 42U);
    WriteProfileStringA("Nimbal Test", nullptr, nullptr);
}

TEST(LogFont, TheDefaultKeepsOnlyTheWeight) {
    LOGFONTA font{30, 9, 0, 0, FW_BOLD, TRUE, TRUE, 0, 0, 0, 0, 0, 0, "Arial"};
    InitDefaultLogFont(font);
    EXPECT_EQ(std::tuple(font.lfHeight, font.lfWidth, font.lfWeight, font.lfItalic),
              std::tuple(12, 0, FW_BOLD, 0));
    EXPECT_STREQ(font.lfFaceName, "Times New Roman");
}

TEST(Blocks, AreCopiedWholeAndOverThemselves) {
    const UniqueGlobal copy = CopyGlobalBlock(DuplicateToHandle(Bytes{1, 2, 3, 4}).get());
    const HandleLock lock{copy.get()};
    ASSERT_EQ(lock.Span().size(), 4U);
    CopyBackward(lock.get() + 1, lock.get(), 3);
    EXPECT_EQ(Bytes{}.Append(lock.Span()), (Bytes{1, 1, 2, 3}));
    EXPECT_FALSE(CopyGlobalBlock(nullptr));
}
