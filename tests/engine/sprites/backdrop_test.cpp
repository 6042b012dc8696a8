#include "engine/sprites/backdrop.h"

#include "engine/sprites/backdrop_record.h"
#include "tests/support/engine/stage_fixture.h"
#include "toolkit/graphics/bitmap_spec.h"

namespace {

using Backdrop = StageFixture;

TEST_F(Backdrop, FollowsABorrowedCanvasButNotOneThatItCopied) {
    const auto source = CanvasOf({"RGB"});
    const auto shown = [&](CMoxBackdrop& backdrop) {
        const auto target = CanvasOf({"KKK"});
        backdrop.DrawInto({1, 0, 3, 1}, target.get());
        return PictureOf(*target);
    };
    {
        CMoxBackdrop borrowing;
        CMoxBackdrop copying;
        EXPECT_FALSE(copying.IsReady() || copying.HasCanvas());
        ASSERT_EQ(borrowing.Init({}, {}, source.get(), false, stage), StatusOk);
        ASSERT_EQ(copying.Init(source->GetRect(), {}, source.get(), true, stage), StatusOk);
        EXPECT_TRUE(copying.IsReady() && copying.HasCanvas());

        Paint(*source, {"YYY"});
        EXPECT_EQ(shown(borrowing), Picture{"KYY"});
        EXPECT_EQ(shown(copying), Picture{"KGB"});
    }
    EXPECT_EQ(PictureOf(*source), Picture{"YYY"});
}

TEST_F(Backdrop, LetsASubclassDrawOnItAndScaleItsArea) {
    struct DottedBackdrop : CMoxBackdrop {
        DottedBackdrop() { m_sourceRect = {10, 10, 111, 60}; }
        void OnDrawCustom(HDC dc, int h, int v) override { SetPixel(dc, h, v, kWhite); }
    } backdrop;
    const auto canvas = MakeCanvas({5, 5, 8, 6});
    ASSERT_EQ(backdrop.Init({}, {}, canvas.get(), false, stage), StatusOk);

    backdrop.DrawCustom(6, 5);
    EXPECT_EQ(PictureOf(*canvas), Picture{"KWK"});

    for (const auto& [scale, expected] :
         {std::pair{2.0, RECT{0, 0, 202, 100}}, {0.5, RECT{0, 0, 50, 25}}}) {
        backdrop.SetScale(scale);
        ASSERT_EQ(backdrop.MakeClipRegion(), StatusOk);
        RECT box{};
        GetRgnBox(backdrop.GetClipRegion(), &box);
        EXPECT_EQ(box, expected);
    }
}

TEST(BackdropRecord, TellsTheBytesOfTheCanvasThatItWouldAllocate) {
    using enum BackdropKind;
    const BitmapSpec spec{.depth = 8, .rect = {0, 0, 10, 10}};
    const struct {
        BackdropRecord record;
        int bytes, areaBytes;
    } cases[] = {
        {{.kind = StageSource}, 120, 120},
        {{.kind = Area, .rect = {1, 1, 5, 3}}, 0, 8},
        {{.kind = Area, .rect = {5, 3, 1, 1}}, 0, 0},
        {{.kind = Picture}, 0, 0},
        {{.kind = Picture, .buffered = true}, 120, 0},
        {{.kind = Canvas}, 0, 0},
        {{.kind = Canvas, .copy = true}, 120, 0},
    };
    for (const auto& [record, bytes, areaBytes] : cases) {
        EXPECT_EQ(BackdropByteSize(record, spec), bytes) << static_cast<int>(record.kind);
        EXPECT_EQ(BackdropAreaByteSize(record, spec), areaBytes) << static_cast<int>(record.kind);
    }
}

}  // namespace
