// The end-to-end tests can judge a picture only if the screen is read rightly at either depth.
#include "tests/support/e2e/screen.h"

#include <gtest/gtest.h>

#include "platform/win32/handles.h"
#include "platform/win32/scopes.h"
#include "tests/support/waiting.h"

TEST(Screen, ShowsWhatAWindowDrawsWhereItDrawsIt) {
    constexpr COLORREF kRed = RGB(255, 0, 0);
    constexpr RECT kBounds{100, 50, 140, 80};
    const UniqueWindow window{CreateWindowA("STATIC", "", WS_POPUP | WS_VISIBLE, kBounds.left,
                                            kBounds.top, RectWidth(kBounds), RectHeight(kBounds),
                                            nullptr, nullptr, nullptr, nullptr)};
    const UniqueBrush brush{CreateSolidBrush(kRed)};
    const RECT patch{5, 10, 15, 12};
    ASSERT_TRUE(WaitUntil([&] {
        FillRect(WindowDC{window.get()}.get(), &patch, brush.get());
        return ScreenPixel({105, 60}) == kRed;
    }));

    const Screenshot shot{kBounds};
    EXPECT_EQ(shot.Count(kRed), 20);
    EXPECT_EQ(shot.At({14, 11}), kRed);
    EXPECT_NE(shot.At({15, 11}), kRed);
}
