// What the lowest layer offers and the Preview page does not use.
#include "catalog/page/catalog_page.h"

#include <memory>
#include <utility>

#include "catalog/page/titles_list_part.h"
#include "framework/parts/button_info.h"
#include "tests/catalog/catalog_fixture.h"
#include "tests/support/wav.h"

namespace {

constexpr POINT kPreviousButton{10, 10};
constexpr POINT kNextButton{30, 10};
constexpr POINT kAudioButton{50, 10};

// It has buttons for the previous and the next title and for audio, and no video.
class AudioPage : public CMoxCatalogPage {
public:
    explicit AudioPage(CMoxAppDoc& document) : CMoxCatalogPage(document, "Audio page", {13000}) {
        CMoxButtonInfo arrow{"Arrow", nullptr, {}};
        CMoxButtonInfo previous{"Previous", this, {0, 0, 20, 20}};
        CMoxButtonInfo next{"Next", this, {20, 0, 40, 20}};
        CMoxButtonInfo audio{"Audio", this, {40, 0, 60, 20}};
        BuildDetailParts(arrow, arrow);
        BuildTitlesList(arrow, arrow, &previous, &next);
        BuildTitleAudio(audio);
        AddParts();
        ClearTitle();
    }

    void ShowThumbnails() const { GetTitlesList()->SetListMode(ListMode::Thumbnails); }
};

class CatalogPage : public CatalogFixture {
protected:
    CatalogPage() {
        folder.Write("CONTENT/A.WAV", ToneWav(440, 20'000));
        folder.Write("CONTENT/B.WAV", "No sound at all");
        AddTitle("A", "AUDIO=A.WAV");
        AddTitle("B", "AUDIO=B.WAV");
        AddTitle("C", "AUDIO=C.WAV");
        Start();

        auto made = std::make_unique<AudioPage>(Document());
        page = made.get();
        Document().AddPage(std::move(made));
        DrivenWindow().SetPage(page);
        page->ShowCategory("KEYBOARD");
        Click(kFirstName);
    }

    static constexpr POINT kFirstName{100, 80};
    AudioPage* page = nullptr;
};

TEST_F(CatalogPage, ButtonsStepThroughTheTitlesWhileThereAreAny) {
    Click(kNextButton);
    EXPECT_EQ(TextAt(kNameSpot), "B");
    Click(kPreviousButton);
    Click(kPreviousButton);
    EXPECT_EQ(TextAt(kNameSpot), "C");

    page->ShowCategory("VANTREL");
    EXPECT_EQ(PartAt(kNextButton), "Audio page");
}

// Each press names the title that the list marks, also when the list turns its only row round.
TEST_F(CatalogPage, ButtonsShowEachTitleOfTheThumbnailsInTurn) {
    page->ShowThumbnails();
    const TitleList all = Document().GetTitlesByName();
    const struct {
        TitleList titles;
        Log names;
    } cases[] = {
        {all, {"A", "B", "C", "A", "C", "B", "A"}},
        {{all[0], all[1]}, {"A", "B", "A", "B", "A", "B", "A"}},
    };
    for (const auto& [titles, names] : cases) {
        page->FillList(titles);
        Log shown;
        for (const POINT button : {kNextButton, kNextButton, kNextButton, kNextButton,
                                   kPreviousButton, kPreviousButton, kPreviousButton}) {
            Click(button);
            shown.push_back(TextAt(kNameSpot));
        }
        EXPECT_EQ(shown, names) << titles.size() << " titles";
    }
}

TEST_F(CatalogPage, AudioHasTheSoundDeviceUntilItIsStoppedOrTheTitleChanges) {
    Click(kAudioButton);
    EXPECT_TRUE(sounds.suspended);
    Click(kAudioButton);
    EXPECT_FALSE(sounds.suspended);
    Click(kAudioButton);
    EXPECT_TRUE(sounds.suspended);
    Click(kNextButton);
    EXPECT_FALSE(sounds.suspended);

    ASSERT_EQ(PartAt(kAudioButton), "Audio");
    Click(kAudioButton);
    EXPECT_FALSE(sounds.suspended) << "B's file cannot be played";
    Click(kNextButton);
    EXPECT_EQ(PartAt(kAudioButton), "Audio page") << "C's file is missing";
}

}  // namespace
