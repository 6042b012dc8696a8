// The whole catalog inside the test's process, with its real resources, on settings and titles that
// the test writes. Its sounds are noted and not played, and its ticker ticks only in Advance.
//
//   AddTitle("Ant", "PRICE=995");
//   Start();
//   Click(kKeyboardButton);
//   Click(LeftOfRow(0));
//   EXPECT_EQ(TextAt(kPriceSpot), "$9.95");
#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "catalog/app/prev_app.h"
#include "catalog/page/preview_page.h"
#include "catalog/titles/app_doc.h"
#include "tests/support/files.h"
#include "tests/support/framework/app_driver.h"
#include "tests/support/framework/page_driver.h"
#include "toolkit/sound/sound_manager.h"

// Points of the page that lie on what they name.
constexpr POINT kVantrelButton{40, 125};
constexpr POINT kKeyboardButton{40, 185};
constexpr POINT kCreditsButton{40, 20};
constexpr POINT kVideoButton{568, 322};
constexpr POINT kQuitButton{595, 471};
constexpr POINT kPictureSpot{480, 150};
constexpr POINT kProductSpot{100, 35};
constexpr POINT kPriceSpot{352, 320};
constexpr POINT kNameSpot{360, 345};
constexpr POINT kDescriptionSpot{400, 400};

// The middles of the two thumbnails in a row of the list.
constexpr POINT LeftOfRow(int row) {
    return {132, 113 + 86 * row};
}
constexpr POINT RightOfRow(int row) {
    return {233, 113 + 86 * row};
}

constexpr COLORREF kHighlight = RGB(127, 31, 255);
constexpr COLORREF kIntroColor = RGB(0, 0, 255);
constexpr COLORREF kVideoColor = RGB(0, 255, 0);

// A BMP file of one colour, 20 pixels each way.
Bytes SolidBmp(COLORREF color);

// The titles' names, with a blank between them.
std::string NamesOf(const TitleList& titles);

class SoundSpy : public CMoxSoundManager {
public:
    SoundSpy() : CMoxSoundManager(8, 22050, 1) {}

    bool Play(int id, int moduleId, int channel, bool loud) override;
    PreviousFlag SetEnabled(bool enabled) override;

    // The ids of the sounds since the last time, but for those asked for while suspended.
    std::vector<int> Take();

    bool suspended = false;

private:
    std::vector<int> m_played;
};

class CatalogFixture : public testing::Test, protected AppDriver, protected PageDriver {
protected:
    CatalogFixture();
    // A message box that the test has not taken from the log fails it.
    ~CatalogFixture() override;

    // These go before Start. A title is in the category KEYBOARD unless its lines say otherwise.
    void Set(const char* section, const char* key, const std::string& value);
    void AddTitle(const std::string& name, const std::string& lines = {});
    void AddIntro();
    void AddTitleWithVideo(const std::string& name);

    // Starts the program, and lets it show its page.
    void Start();
    // Sends the main window a command, and delivers what comes of it.
    void SendCommand(UINT id);
    HWND MainWindow() const;

    static CMoxAppDoc& Document();
    static CMoxPreviewPage& Page();
    // The name of the part that a click there would reach.
    std::string PartAt(POINT point);
    // The lines of the text part there, with a line feed between them.
    std::string TextAt(POINT point);
    // Whether the video that covers the picture comes to show this colour.
    [[nodiscard]] bool ShowsVideo(COLORREF color);

    // Sets the clock on, without a tick, to where the 32-bit counter wraps after this long.
    void SetClockBeforeWrap(std::uint32_t milliseconds) {
        clock.Advance(0 - milliseconds - NowMs());
    }

    CMoxWindow& DrivenWindow() override;

    TempFolder folder;
    SoundSpy sounds;
    QuietApp<CNbPrevApp> app;
};
