#include <functional>
#include <utility>

#include "catalog/app/commands.h"
#include "catalog/page/layout.h"
#include "framework/parts/text_part.h"
#include "tests/catalog/catalog_fixture.h"
#include "tests/support/avi.h"
#include "tests/support/waiting.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr POINT kDescriptionArrow{330, 376};
// A timer fires on the first tick after its period.
constexpr int kAttractStepMs = 550;
constexpr int kBlinkStepMs = 350;

class PreviewPage : public CatalogFixture {
protected:
    // Leaves the mouse off the buttons.
    void StartInCategory() {
        Start();
        Click(kKeyboardButton);
        MoveTo(kDescriptionSpot);
        sounds.Take();
    }

    // Product, name, price and description.
    Log Details() {
        return {TextAt(kProductSpot), TextAt(kNameSpot), TextAt(kPriceSpot),
                TextAt(kDescriptionSpot)};
    }

    bool VideoEnds() {
        return WaitUntil([this] { return PartAt(kPictureSpot) == "Picture"; });
    }

    // The first letters of the category buttons that are yellow.
    std::string LitButtons() {
        constexpr COLORREF kYellow = RGB(255, 228, 94);
        std::string lit;
        for (const auto& [letter, y] : {std::pair{'V', 115}, {'K', 174}, {'I', 233}}) {
            if (PixelAt({7, y}) == kYellow)
                lit += letter;
        }
        return lit;
    }

    // How often the video button changes its look within this time.
    int BlinksWithin(int milliseconds) {
        int changes = 0;
        std::vector<COLORREF> look = PixelsIn(layout::kVideoButton.rect);
        for (; milliseconds > 0; milliseconds -= CmfxTicker::kPeriodMs) {
            Advance(CmfxTicker::kPeriodMs);
            const std::vector<COLORREF> now = PixelsIn(layout::kVideoButton.rect);
            changes += std::exchange(look, now) != now;
        }
        return changes;
    }
};

TEST_F(PreviewPage, ATitleReplacesAllThatTheOneBeforeShowed) {
    folder.Write("CONTENT/ANT.TXT", "Six legs.");
    folder.Write("CONTENT/ANT.BMP", SolidBmp(kBlack));
    folder.Write("CONTENT/ANT.AVI", "");
    AddTitle("Ant", "PRODUCTNAME=Ant Farm\nDESCRIPTION=ANT.TXT\nIMAGE=ANT.BMP\nVIDEO=ANT.AVI");
    AddTitle("Bee", "CATEGORIES=KEYBOARD GROUP\nGROUPNAME=Bugs\nIMAGE=NO.BMP\nVIDEO=NO.AVI");
    StartInCategory();
    const COLORREF noPicture = PixelAt(kPictureSpot);

    Click(LeftOfRow(0));
    EXPECT_EQ(Details(), (Log{"Ant Farm", "Ant", "$0.00", "Six legs."}));
    EXPECT_EQ(PixelAt(kPictureSpot), kBlack);
    EXPECT_EQ(PartAt(kVideoButton), "Video");

    Click(LeftOfRow(1));
    EXPECT_EQ(Details(), (Log{"Bee", "Bugs", "", ""}));
    EXPECT_EQ(PixelAt(kPictureSpot), noPicture);
    EXPECT_EQ(PartAt(kVideoButton), "Preview");
    EXPECT_EQ(PartAt(kDescriptionArrow), "DescFwd");
    EXPECT_TRUE(MatchesFullRepaint());

    Click(kVantrelButton);
    EXPECT_EQ(Details(), (Log{"", "", "", ""}));
    EXPECT_EQ(PartAt(kDescriptionArrow), "Preview");
    EXPECT_TRUE(MatchesFullRepaint());
}

TEST_F(PreviewPage, APriceIsShownWholeWhateverCameBeforeWithItsNoteBehindIt) {
    AddTitle("A", "PRICE=1");
    AddTitle("B", "PRICE=2000000088");
    StartInCategory();

    for (const auto& [point, text] : {std::pair{LeftOfRow(0), "$0.01"},
                                      {RightOfRow(0), "$20000000.88"},
                                      {LeftOfRow(0), "$0.01"}}) {
        Click(point);
        EXPECT_EQ(TextAt(kPriceSpot), text);
        const auto& price = dynamic_cast<CMoxTextPart&>(*Page().PartFromPoint(kPriceSpot));
        const int end = 351 + price.MeasureText(text);
        EXPECT_THAT(PixelsIn({end - 8, 310, end, 330}), testing::Contains(kBlack)) << text;
        EXPECT_EQ(PartAt({end + 3, 320}), "Preview") << text;
        EXPECT_EQ(TextAt({end + 4, 320}), "[est. price]") << text;
        EXPECT_TRUE(MatchesFullRepaint()) << text;
    }
}

TEST_F(PreviewPage, EachNewTitleSoundsOneClickChosenByTheLowBitsOfTheClock) {
    AddTitle("A");
    AddTitle("B");
    StartInCategory();

    clock.Advance(0x10005 - NowMs());
    Click(LeftOfRow(0));
    Click(LeftOfRow(0));
    EXPECT_THAT(sounds.Take(), ElementsAre(13505));
    clock.Advance(1);
    Click(RightOfRow(0));
    EXPECT_THAT(sounds.Take(), ElementsAre(13500));
}

TEST_F(PreviewPage, AfterTheIntroTheCategoriesLightUpInTurnUntilOneIsChosen) {
    AddIntro();
    Start();
    ASSERT_TRUE(ShowsVideo(kIntroColor));
    EXPECT_TRUE(sounds.suspended);
    EXPECT_EQ(LitButtons(), "");

    Click(kPictureSpot);
    ASSERT_TRUE(VideoEnds());
    std::string lit;
    for (int step = 0; step < 4; ++step, Advance(kAttractStepMs))
        lit += LitButtons() + ' ';
    EXPECT_EQ(lit, "V K I V ");

    const std::vector<COLORREF> noHeading = PixelsIn(layout::kIndicator.rect);
    Click(kVantrelButton);
    MoveTo(kDescriptionSpot);
    Advance(kAttractStepMs);
    EXPECT_EQ(LitButtons(), "V");
    EXPECT_THAT(sounds.Take(), ElementsAre(13110, 13111));
    const std::vector<COLORREF> heading = PixelsIn(layout::kIndicator.rect);
    EXPECT_NE(heading, noHeading);
    Click(kKeyboardButton);
    EXPECT_THAT(PixelsIn(layout::kIndicator.rect),
                testing::AllOf(testing::Ne(heading), testing::Ne(noHeading)));
}

TEST_F(PreviewPage, ATitleEndsTheIntroAndACategoryDoesNot) {
    AddIntro();
    AddTitle("A");
    StartInCategory();
    EXPECT_TRUE(ShowsVideo(kIntroColor));

    Click(LeftOfRow(0));
    Pump();
    EXPECT_EQ(PartAt(kPictureSpot), "Picture");
    EXPECT_FALSE(sounds.suspended);
    EXPECT_EQ(LitButtons(), "K");
}

TEST_F(PreviewPage, TheVideoButtonBlinksAfterFiveSecondsWhereverTheClockWraps) {
    AddTitleWithVideo("A");
    AddTitle("B");
    StartInCategory();

    for (const std::uint32_t untilWrap : {60'000, 1000, 5000, 5500}) {
        SetClockBeforeWrap(untilWrap);
        Click(LeftOfRow(0));
        EXPECT_EQ(BlinksWithin(4950), 0) << untilWrap;
        EXPECT_EQ(BlinksWithin(3 * kBlinkStepMs), 3) << untilWrap;
        EXPECT_TRUE(MatchesFullRepaint());

        Click(RightOfRow(0));
        EXPECT_TRUE(MatchesFullRepaint());
        Advance(5000);
        EXPECT_EQ(BlinksWithin(2 * kBlinkStepMs), 0);
    }
}

TEST_F(PreviewPage, AnotherCategoryTakesTheBlinkAwayWithItsButton) {
    AddTitleWithVideo("A");
    StartInCategory();
    const std::vector<COLORREF> noButton = PixelsIn(layout::kVideoButton.rect);
    Click(LeftOfRow(0));
    ASSERT_EQ(BlinksWithin(5000 + kBlinkStepMs), 1);

    Click(kVantrelButton);
    EXPECT_TRUE(PixelsIn(layout::kVideoButton.rect) == noButton);
    EXPECT_EQ(BlinksWithin(2 * kBlinkStepMs), 0);
}

TEST_F(PreviewPage, TheVideoEndsTheBlinkAndKeepsTheSoundUntilItIsStopped) {
    AddTitleWithVideo("A");
    AddTitle("B");
    StartInCategory();

    const std::function<void()> waysToStop[] = {
        [this] { Click(kVideoButton); },
        [this] { Click(kPictureSpot); },
        [this] { SendMessageA(MainWindow(), WM_APP + 1, 7, 1); },
        [this] { Click(RightOfRow(0)); },
        [this] { Click(kVantrelButton); },
    };
    for (const auto& stop : waysToStop) {
        SCOPED_TRACE(&stop - waysToStop);
        DoubleClick(LeftOfRow(0));
        SendMessageA(MainWindow(), WM_APP + 1, 7, 0);
        ASSERT_TRUE(ShowsVideo(kVideoColor));
        EXPECT_TRUE(sounds.suspended);
        Advance(5000);
        EXPECT_EQ(BlinksWithin(2 * kBlinkStepMs), 0);

        stop();
        ASSERT_TRUE(VideoEnds());
        EXPECT_FALSE(sounds.suspended);
        EXPECT_TRUE(MatchesFullRepaint());
    }
}

// MCI refuses the first, and the program the second, which MCI is not to see.
TEST_F(PreviewPage, AVideoThatCannotBeOpenedSpoilsNothingForTheNext) {
    folder.Write("CONTENT/BAD.AVI", "No video at all");
    folder.Write("CONTENT/SOUND.AVI", SoundOnlyAvi(500));
    AddTitle("A", "VIDEO=BAD.AVI");
    AddTitleWithVideo("B");
    AddTitle("C", "VIDEO=SOUND.AVI");
    StartInCategory();

    for (const POINT bad : {LeftOfRow(0), LeftOfRow(1)}) {
        DoubleClick(bad);
        EXPECT_EQ(PartAt(kPictureSpot), "Picture") << TextAt(kNameSpot);
        EXPECT_FALSE(sounds.suspended) << TextAt(kNameSpot);
    }

    Click(RightOfRow(0));
    Click(kVideoButton);
    EXPECT_TRUE(ShowsVideo(kVideoColor));
}

TEST_F(PreviewPage, TheCreditsShowOnlyWhileNoTitleDoes) {
    AddTitleWithVideo("A");
    folder.Write("CREDITS.DAT",
                 "NAME=Us\nPRODUCTNAME=Credits\nCATEGORIES=GROUP\nGROUPNAME=All\n"
                 "VIDEO=MOVIE.AVI");
    StartInCategory();

    Click(kCreditsButton);
    EXPECT_EQ(Details(), (Log{"Credits", "All", "", ""}));
    EXPECT_TRUE(ShowsVideo(kVideoColor));

    Click(LeftOfRow(0));
    Click(kCreditsButton);
    EXPECT_EQ(Details(), (Log{"A", "A", "$0.00", ""}));
    EXPECT_EQ(PartAt(kPictureSpot), "Picture");
}

TEST_F(PreviewPage, AResetLeavesThePageAsItStartedEvenInMidBlink) {
    AddTitleWithVideo("A");
    Start();
    const RECT all{0, 0, 640, 480};
    const std::vector<COLORREF> atStart = PixelsIn(all);
    Click(kKeyboardButton);
    Click(LeftOfRow(0));
    ASSERT_EQ(BlinksWithin(5000 + kBlinkStepMs), 1);

    SendCommand(ID_VIEW_PREVIEW);
    EXPECT_TRUE(PixelsIn(all) == atStart);
    EXPECT_EQ(BlinksWithin(2 * kBlinkStepMs), 0);
}

TEST_F(PreviewPage, ComesBackFromABlankScreenWithItsIntroAndWithoutReadingTheTitlesAgain) {
    AddIntro();
    AddTitle("A");
    Start();

    const struct {
        UINT message;
        WPARAM request;
        bool blanks;
    } cases[] = {
        {WM_COMMAND, ID_VIEW_CREDITS, true},
        {WM_APP + 1, 10, true},
        {WM_APP + 1, 9, false},
        {WM_APP + 2, 0, true},
        {WM_APP + 2, 1, false},
    };
    for (const auto& [message, request, blanks] : cases) {
        SCOPED_TRACE(testing::Message() << message << ' ' << request);
        SendMessageA(MainWindow(), message, request, 0);
        Pump();
        EXPECT_EQ(DrivenWindow().GetPage() == nullptr, blanks);
        EXPECT_EQ(sounds.suspended, !blanks);
        SendCommand(ID_VIEW_PREVIEW);
        EXPECT_TRUE(ShowsVideo(kIntroColor));
    }
    EXPECT_EQ(NamesOf(Document().GetTitlesByName()), "A");
    EXPECT_THAT(sounds.Take(), IsEmpty());
}

}  // namespace
