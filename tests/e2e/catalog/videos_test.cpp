// The intro, the titles' videos and the credits.
#include "tests/e2e/catalog/catalog_fixture.h"
#include "tests/support/avi.h"
#include "tests/support/e2e/input.h"
#include "tests/support/sound_recorder.h"

namespace {

constexpr COLORREF kFilm = RGB(0, 200, 0);
constexpr const char* kPuddleVideo = R"(TITLES\CONTENT\MOVIES\PUDDLE.AVI)";

// Longer than any of the program's own sounds.
constexpr int kSoundTrackMs = 2000;

class Videos : public CatalogFixture {
protected:
    static void ExpectMovement(const RECT& area) {
        for (int frame = 0; frame < 3; ++frame)
            EXPECT_TRUE(SeesChange(area, Look(area)));
    }

    static void ExpectAttractAnimation() {
        for (const Sight& sight : {VantrelButton("checked"), KeyboardButton("checked"),
                                   InteractiveButton("checked"), VantrelButton("checked")})
            EXPECT_TRUE(Sees(sight));
    }
};

TEST_F(Videos, TheIntroPlaysToItsEndAndThenTheCategoriesBeckon) {
    InstallIntro();
    SoundRecorder recorder;
    Start();
    ExpectMovement(kPictureArea);
    ExpectAttractAnimation();
    EXPECT_TRUE(Sees(BackgroundIn(kPictureArea)));
    EXPECT_GT(recorder.Take().SoundMs(), kSoundTrackMs);

    ClickOn(kInteractive);
    EXPECT_TRUE(recorder.Hears(SoundNamed("interactive").Pitch()));
}

TEST_F(Videos, APressEndsTheIntro) {
    folder.Write(kIntroFile, EndlessAvi(kFilm));
    Start();
    ASSERT_TRUE(Sees(ColorIn(kPictureArea, kFilm)));
    ClickOn(kPictureArea);
    EXPECT_TRUE(Sees(BackgroundIn(kPictureArea)));
    ExpectAttractAnimation();
}

TEST_F(Videos, ChoosingATitleEndsTheIntro) {
    folder.Write(kIntroFile, EndlessAvi(kFilm));
    Start();
    ASSERT_TRUE(Sees(ColorIn(kPictureArea, kFilm)));
    ChoosePuddle();
    Quit();
}

TEST_F(Videos, TheButtonBlinksPlaysTheVideoWithItsSoundAndGivesThePictureBack) {
    Start();
    ChoosePuddle();
    for (const char* look : {"normal", "checked", "normal", "checked"})
        EXPECT_TRUE(Sees(VideoButton(look)));

    SoundRecorder recorder;
    ClickOn(kVideoButton);
    ExpectMovement(kVideoArea);
    EXPECT_TRUE(Sees(PictureOf("PUDDLE")));
    EXPECT_GT(recorder.Take().SoundMs(), kSoundTrackMs);
}

TEST_F(Videos, AVideoCanBeStoppedInManyWays) {
    folder.Write(kPuddleVideo, EndlessAvi(kFilm));
    Start();
    ChoosePuddle();
    const struct {
        POINT click;
        const char* title;
    } stops[] = {
        {CentreOf(kVideoArea), "PUDDLE"},
        {kVideoButton, "PUDDLE"},
        {CentreOf(RightOf(1)), "SHAPES"},
    };
    for (const auto& [click, title] : stops) {
        DoubleClick(OnScreen(CentreOf(LeftOf(1))));
        ASSERT_TRUE(Sees(ColorIn(kVideoArea, kFilm)));
        ClickOn(click);
        ASSERT_TRUE(Sees(PictureOf(title)));
    }

    DoubleClick(OnScreen(CentreOf(LeftOf(1))));
    ASSERT_TRUE(Sees(ColorIn(kVideoArea, kFilm)));
    Quit();
}

TEST_F(Videos, TheLogoShowsTheCredits) {
    Start();
    ClickOn(kLogo);
    EXPECT_TRUE(Sees(Name("Nimbal Tools Preview")));
    ExpectMovement(kVideoArea);
    EXPECT_TRUE(Sees(PictureOf("CREDITS")));
    EXPECT_TRUE(Sees(BackgroundIn(kPriceArea)));
}

}  // namespace
