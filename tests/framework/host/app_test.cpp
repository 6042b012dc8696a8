#include "engine/stage/stage.h"
#include "framework/host/throw_status.h"
#include "framework/tree/page.h"
#include "platform/window/exceptions.h"
#include "tests/support/framework/app_fixture.h"
#include "tests/support/toolkit/palettes.h"
#include "tests/support/waiting.h"
#include "toolkit/core/port.h"
#include "toolkit/core/res_file.h"
#include "toolkit/graphics/palette.h"

namespace {

TEST(ThrowStatus, ChoosesTheExceptionByTheStatus) {
    EXPECT_THROW(ThrowStatus(StatusNoMemory), CMemoryException);
    EXPECT_THROW(ThrowStatus(StatusNoResource), CResourceException);
    EXPECT_THROW(ThrowStatus(StatusUnsupported), CUserException);
    EXPECT_THROW(ThrowStatus(StatusDuplicate), CUserException);
}

TEST(StartUp, WithoutAPaletteThrowsAndCanStillBeUndone) {
    TestApp app;
    EXPECT_THROW(app.InitInstance(), CResourceException);
    EXPECT_EQ(app.GetMedia().GetStage(), nullptr);
    app.GetMedia().ResetPalette();
    app.Terminate();
    EXPECT_EQ(GetCurrentPort(), nullptr);
    EXPECT_EQ(GetCurrentResFile(), nullptr);
}

TEST(StartUp, SizesTheStageAndPagesAndStartsTheTicker) {
    struct Once : CmfxTimer {
        using CmfxTimer::CmfxTimer;
        bool Fire() override { return fired = true; }
        bool fired = false;
    } timer{1, 1, true};

    ResourceLibrary resources;
    TestApp app{ApplicationArea{.size = {320, 200}}};
    app.SetResourceHandle(resources.Add(kResPalette, 101, RiffPalette()).Load());
    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(app.GetMedia().GetStage()->GetBounds(), (RECT{0, 0, 320, 200}));
    EXPECT_EQ(CMoxPageInfo{"Page"}.rect, (RECT{0, 0, 320, 200}));
    app.GetTicker().AddTimer(&timer);
    EXPECT_TRUE(WaitUntil([&] { return timer.fired; }));
    app.Terminate();
}

using Media = AppFixture;

TEST_F(Media, ResetPaletteBringsBackTheProgramsOwnColours) {
    CMoxMedia& media = app.GetMedia();
    ASSERT_EQ(media.GetPalette()->CopyFrom(static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE))),
              StatusOk);
    ASSERT_EQ(media.GetPalette()->EntryCount(), 20);
    media.ResetPalette();
    EXPECT_EQ(media.GetPalette()->EntryCount(), 256);
}

TEST_F(Media, AResourceExistsOnlyInTheProgramsOwnModule) {
    EXPECT_TRUE(CMoxResRef{101}.Exists(kResPalette));
    EXPECT_FALSE(CMoxResRef{101}.Exists(kResSound));
    EXPECT_FALSE((CMoxResRef{101, 0}.Exists(kResPalette)));
}

}  // namespace
