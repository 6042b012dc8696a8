#include "engine/sprites/backdrop.h"
#include "engine/sprites/backdrop_record.h"
#include "tests/support/engine/stage_fixture.h"
#include "toolkit/sound/sound_manager.h"

namespace {

using Stage = StageFixture;

TEST_F(Stage, RestoresItsSettingsButNotItsOptionsOrTransparentIndex) {
    EXPECT_EQ(stage.GetTransparentIndex(), 255);
    stage.SetUserValue(1);
    stage.SaveState();

    stage.SetUserValue(2);
    stage.SetPalette(nullptr);
    stage.SetBounds({});
    stage.SetDrawMode({.flip = FlipAxes::Both});
    stage.SetDisplayFormat({.bitsPerPixel = 16});
    stage.SetTransparentIndex(3);
    EXPECT_EQ(stage.SetOption(StageOption{4}, 9), 0);
    stage.RestoreState();

    EXPECT_EQ(stage.GetUserValue(), 1);
    EXPECT_EQ(stage.GetPalette(), &palette);
    EXPECT_EQ(stage.GetBounds(), (RECT{0, 0, 640, 480}));
    EXPECT_EQ(stage.GetDrawMode(), DrawMode{});
    EXPECT_EQ(stage.GetBitsPerPixel(), 8);
    EXPECT_EQ(stage.GetTransparentIndex(), 3);
    EXPECT_EQ(stage.SetOption(StageOption{4}, 0), 9);
}

TEST_F(Stage, KeepsNoOptionOutsideItsFive) {
    for (const int index : {-1, 5}) {
        stage.SetOption(StageOption{index}, 1);
        EXPECT_EQ(stage.SetOption(StageOption{index}, 1), 0) << index;
    }
}

TEST_F(Stage, MakesEachServiceOnce) {
    ASSERT_EQ(stage.CreateCelCache(), StatusOk);
    ASSERT_EQ(stage.CreateUnpacker(), StatusOk);
    ASSERT_EQ(stage.CreateSoundManager(1, 0), StatusOk);
    const std::tuple services{stage.GetCelCache(), stage.GetUnpacker(), stage.GetSoundManager()};
    EXPECT_TRUE(stage.GetCelCache() && stage.GetUnpacker() && stage.GetSoundManager());

    EXPECT_EQ(stage.CreateCelCache(), StatusUnsupported);
    EXPECT_EQ(stage.CreateUnpacker(), StatusUnsupported);
    EXPECT_EQ(stage.CreateSoundManager(1, 0), StatusUnsupported);
    EXPECT_EQ(std::tuple(stage.GetCelCache(), stage.GetUnpacker(), stage.GetSoundManager()),
              services);
}

TEST_F(Stage, MakesABackdropFromItsSourceOrFromTheRecord) {
    const auto source = CanvasOf({"RGB", "YKW"});
    stage.SetBounds({1, 0, 3, 2});
    stage.SetBackdropSource(source.get());

    ASSERT_EQ(stage.CreateBackdrop({}, CanvasFlags::Dib), StatusOk);
    CMoxCanvas& copy = *stage.GetBackdrop()->GetCanvas();
    EXPECT_EQ(PictureOf(copy), (Picture{"GB", "KW"}));
    EXPECT_EQ(copy.GetPort()->GetBitmapInfo()->bmiHeader.biBitCount, 8);

    const BackdropRecord borrowing{.kind = BackdropKind::Canvas, .canvas = source.get()};
    ASSERT_EQ(stage.CreateBackdrop(borrowing, CanvasFlags::Offscreen), StatusOk);
    EXPECT_EQ(stage.GetBackdrop()->GetCanvas(), source.get());
}

TEST_F(Stage, KeepsItsBackdropWhenAnotherCannotBeMade) {
    ASSERT_EQ(stage.CreateBackdrop({}, CanvasFlags::Offscreen), StatusOk);
    const CMoxBackdropBase* first = stage.GetBackdrop();

    EXPECT_EQ(stage.CreateBackdrop({.kind = BackdropKind::Area}, {}), StatusUnsupported);
    EXPECT_EQ(stage.CreateBackdrop({.kind = BackdropKind::Picture}, {}), StatusUnsupported);
    EXPECT_EQ(stage.CreateBackdrop({.kind = BackdropKind::Canvas}, CanvasFlags::Dib),
              StatusNoMemory);
    EXPECT_EQ(stage.GetBackdrop(), first);
}

TEST_F(Stage, DeletesAReplacedBackdropAndNeverRestoresIt) {
    const int objects = CountGdiObjects();
    ASSERT_EQ(stage.CreateBackdrop({}, CanvasFlags::Offscreen), StatusOk);
    stage.SaveState();

    EXPECT_EQ(stage.CreateBackdrop({.kind = BackdropKind{7}}, {}), StatusOk);
    EXPECT_EQ(stage.GetBackdrop(), nullptr);
    EXPECT_EQ(CountGdiObjects(), objects);
    stage.RestoreState();
    EXPECT_EQ(stage.GetBackdrop(), nullptr);
}

}  // namespace
