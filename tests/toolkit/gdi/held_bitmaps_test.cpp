#include "toolkit/gdi/held_bitmaps.h"

#include <gmock/gmock.h>

#include "tests/support/toolkit/pictures.h"
#include "tests/support/toolkit/toolkit_fixture.h"

namespace {

class HeldBitmapsTest : public ToolkitFixture {
protected:
    // Whether the bitmap is in no device context, as only then can another one take it.
    static bool IsFree(HBITMAP bitmap) {
        const UniqueDC elsewhere{CreateCompatibleDC(nullptr)};
        return static_cast<bool>(Selection(elsewhere.get(), bitmap));
    }

    const UniqueBitmap red = BitmapOf({"RR"});
    const UniqueBitmap green = BitmapOf({"GG"});
    const UniqueBitmap blue = BitmapOf({"BB"});
    HeldBitmaps pool{2};
};

}  // namespace

TEST_F(HeldBitmapsTest, GiveOneDeviceContextToABitmapForAsLongAsItIsHeld) {
    const HDC dc = pool.Hold(red.get());
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(PictureOf(dc, {0, 0, 2, 1}), Picture{"RR"});
    EXPECT_EQ(pool.Hold(red.get()), dc);
    EXPECT_FALSE(IsFree(red.get()));

    pool.Release(red.get());
    pool.Release(green.get());
    EXPECT_EQ(pool.GetCount(), 0U);
    EXPECT_TRUE(IsFree(red.get()));
}

TEST_F(HeldBitmapsTest, LetGoOfTheBitmapUsedLongestAgoWhenFull) {
    ASSERT_NE(pool.Hold(red.get()), nullptr);
    ASSERT_NE(pool.Hold(green.get()), nullptr);
    ASSERT_NE(pool.Hold(red.get()), nullptr);
    ASSERT_NE(pool.Hold(blue.get()), nullptr);
    EXPECT_EQ(pool.GetCount(), 2U);
    EXPECT_TRUE(IsFree(green.get()));
    EXPECT_FALSE(IsFree(red.get()) || IsFree(blue.get()));
}

TEST_F(HeldBitmapsTest, CannotHoldABitmapThatIsSelectedElsewhereAndKeepTheOthers) {
    ASSERT_NE(pool.Hold(green.get()), nullptr);
    ASSERT_NE(pool.Hold(blue.get()), nullptr);
    {
        const UniqueDC elsewhere{CreateCompatibleDC(nullptr)};
        const Selection selected{elsewhere.get(), red.get()};
        EXPECT_EQ(pool.Hold(red.get()), nullptr);
    }
    EXPECT_EQ(pool.Hold(nullptr), nullptr);
    EXPECT_FALSE(IsFree(green.get()) || IsFree(blue.get()));
    EXPECT_EQ(pool.GetCount(), 2U);
    EXPECT_EQ(HeldBitmaps{0}.Hold(red.get()), nullptr);
}
