// Looking through the sample catalog, on displays of several kinds.
#include "platform/win32/scopes.h"
#include "tests/e2e/catalog/catalog_fixture.h"
#include "tests/support/e2e/input.h"
#include "tests/support/sound_recorder.h"

namespace {

using testing::AnyOfArray;

using Browsing = CatalogFixture;

TEST_F(Browsing, ThePageOpensEmptyAndTellsHowToOrder) {
    Start();
    EXPECT_EQ(TextOf(program->WaitForWindow(kFrameClass)), "Nimbal Tools Preview");
    for (const Sight& sight :
         {BackgroundIn(kListArea), BackgroundIn(kPictureArea), BackgroundIn(kListArrowsArea),
          BackgroundIn(kVideoButtonArea), VantrelButton("normal"), KeyboardButton("normal"),
          InteractiveButton("normal"), CelAt({575, 463}, "quit_normal"),
          TextIn(kOrderArea, "Found a favorite?", 14, FW_BOLD, RGB(255, 241, 189))})
        EXPECT_TRUE(Sees(sight));
}

TEST_F(Browsing, ACategoryLightsUpSoundsAndFillsTheList) {
    Start();
    SoundRecorder recorder;
    MoveMouse(OnScreen(kKeyboard));
    EXPECT_TRUE(Sees(KeyboardButton("hot")));
    ASSERT_TRUE(recorder.Hears(SoundNamed("category_enter").Pitch()));
    recorder.Take();

    ClickOn(kKeyboard);
    ASSERT_TRUE(recorder.Hears(SoundNamed("keyboard").Pitch()));
    EXPECT_THAT(recorder.Take().SoundMs(), AboutMs(SoundNamed("keyboard").SoundMs()));
    MoveMouse(OnScreen(kNowhere));
    for (const Sight& sight :
         {KeyboardButton("checked"), Heading("keyboard"), Thumbnail("SCHOOL", Row(0)),
          Thumbnail("SPELLING", LeftOf(1)), Thumbnail("COUNT", RightOf(1)),
          Thumbnail("ALPHABET", LeftOf(2)), BackgroundIn(RightOf(2)), Thumbnail("CLUB", Row(3))})
        EXPECT_TRUE(Sees(sight));

    ClickOn(kInteractive);
    MoveMouse(OnScreen(kNowhere));
    for (const Sight& sight :
         {InteractiveButton("checked"), KeyboardButton("normal"), Heading("interactive"),
          Thumbnail("NURSERY", Row(0)), Thumbnail("NIGHT", LeftOf(1))})
        EXPECT_TRUE(Sees(sight));
}

TEST_F(Browsing, TheArrowsScrollTheListAndRepeatWhileHeld) {
    Start();
    ClickOn(kKeyboard);
    ClickOn(kListForward);
    EXPECT_TRUE(Sees(Thumbnail("SPELLING", LeftOf(0))));
    EXPECT_TRUE(Sees(Thumbnail("ROCKET", RightOf(3))));

    ClickOn(kVantrel);
    PressMouse(OnScreen(kListForward));
    EXPECT_TRUE(Sees(Thumbnail("GADGET", LeftOf(3))));
    ReleaseMouse();
    EXPECT_TRUE(Sees(Thumbnail("BAKERY", LeftOf(0))));

    PressMouse(OnScreen(kListBack));
    EXPECT_TRUE(Sees(Thumbnail("NURSERY", Row(0))));
    ReleaseMouse();
}

TEST_F(Browsing, AThumbnailSoundsAClickAndShowsItsTitle) {
    Start();
    SoundRecorder recorder;
    ClickOn(kKeyboard);
    ClickOn(kListForward);
    ASSERT_TRUE(Sees(Thumbnail("ROCKET", RightOf(3))));
    ASSERT_TRUE(recorder.Hears(SoundNamed("keyboard").Pitch()));
    recorder.Take();

    ClickOn(RightOf(3));
    for (const Sight& sight : {Highlight(RightOf(3)), Name("Zib's Rocket Sums"), Price("$29.95"),
                               TextIn(kPriceArea, "[est. price]", 12, FW_NORMAL, kCard),
                               Description("Three, two, one,"), PictureOf("ROCKET")})
        EXPECT_TRUE(Sees(sight));

    std::vector<testing::Matcher<int>> clicks;
    for (const std::string name : {"bubbles", "spring", "whistle", "chime", "knock", "drum"})
        clicks.push_back(AboutMs(SoundNamed("title_" + name).SoundMs()));
    ASSERT_TRUE(WaitUntil([&] { return recorder.SoFar().SoundMs() > 0; }));
    EXPECT_THAT(recorder.Take().SoundMs(), AnyOfArray(clicks));

    const Screenshot beginning = Look(kDescriptionArea);
    ClickOn(kDescriptionForward);
    EXPECT_TRUE(SeesChange(kDescriptionArea, beginning));
    PressMouse(OnScreen(kDescriptionBack));
    EXPECT_TRUE(WaitUntil([&] { return Look(kDescriptionArea) == beginning; }));
    ReleaseMouse();
}

TEST_F(Browsing, EachChoiceLeavesNothingOfTheOneBefore) {
    Start();
    ChoosePuddle();
    ClickOn(Row(0));
    for (const Sight& sight : {PictureOf("NURSERY"), Highlight(Row(0)), BackgroundIn(kPriceArea),
                               BackgroundIn(kVideoButtonArea)})
        EXPECT_TRUE(Sees(sight));
    EXPECT_EQ(Look(LeftOf(1)).At({0, 0}), BackgroundIn(LeftOf(1)).picture.pixels.front());

    ClickOn(kKeyboard);
    EXPECT_TRUE(Sees(BackgroundIn({324, 0, 640, 460})));
    ClickOn(Row(3));
    EXPECT_TRUE(Sees(Name("Wonderwhirl Club")));
    EXPECT_TRUE(Sees(Price("$79.95")));
}

using LargeSilentComputer = CatalogFixture;

TEST_F(LargeSilentComputer, ShowsThePageInTheMiddleAndDoesWithoutSound) {
    ASSERT_EQ(waveOutGetNumDevs(), 0U);
    InstallIntro();
    Start();
    const RECT screen{0, 0, 1600, 1200};
    EXPECT_EQ(BoundsOf(program->WaitForWindow(kFrameClass)), screen);
    EXPECT_TRUE(SeesChange(kPictureArea, Look(kPictureArea)));
    EXPECT_TRUE(Sees(KeyboardButton("checked")));
    for (const RECT& margin : {RECT{0, 0, 1600, 360}, RECT{0, 360, 480, 840},
                               RECT{1120, 360, 1600, 840}, RECT{0, 840, 1600, 1200}})
        EXPECT_EQ(Screenshot{margin}.Count(kBlack), RectWidth(margin) * RectHeight(margin))
            << testing::PrintToString(margin);

    ChoosePuddle();
    const Screenshot picture = Look(kVideoArea);
    ClickOn(kVideoButton);
    EXPECT_TRUE(SeesChange(kVideoArea, picture));
    EXPECT_TRUE(Sees(PictureOf("PUDDLE")));
    Quit();
}

// Wine only approximates the colours of a display with a palette, so this goes by what changes.
using PaletteDisplay = CatalogFixture;

TEST_F(PaletteDisplay, ShowsTitlesAndPlaysTheirVideos) {
    ASSERT_TRUE(GetDeviceCaps(WindowDC{}.get(), RASTERCAPS) & RC_PALETTE);
    SoundRecorder recorder;
    const Screenshot desktop = Look(kOrderArea);
    Launch();
    EXPECT_EQ(BoundsOf(program->WaitForWindow(kFrameClass)), RectAt({}, kPageSize));
    ASSERT_TRUE(SeesChange(kOrderArea, desktop));

    const Screenshot noTitles = Look(Row(3));
    ClickOn(kVantrel);
    EXPECT_TRUE(SeesChange(Row(3), noTitles));
    const Screenshot noPicture = Look(kVideoArea);
    ClickOn(LeftOf(1));
    EXPECT_TRUE(SeesChange(kVideoArea, noPicture));
    recorder.Take();

    const Screenshot picture = Look(kVideoArea);
    ClickOn(kVideoButton);
    EXPECT_TRUE(SeesChange(kVideoArea, picture));
    EXPECT_TRUE(WaitUntil([&] { return recorder.SoFar().SoundMs() > 1000; }));
    EXPECT_TRUE(WaitUntil([&] { return Look(kVideoArea) == picture; }));
    Quit();
}

}  // namespace
