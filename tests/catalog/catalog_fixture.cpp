#include "tests/catalog/catalog_fixture.h"

#include <utility>

#include "engine/stage/stage.h"
#include "framework/host/view.h"
#include "framework/parts/text_part.h"
#include "framework/parts/video_part.h"
#include "framework/tree/text_item.h"
#include "tests/support/avi.h"
#include "tests/support/toolkit/dibs.h"
#include "tests/support/waiting.h"

Bytes SolidBmp(COLORREF color) {
    const Colors colors{{GetRValue(color), GetGValue(color), GetBValue(color)}};
    return TestDib{.pixels = SolidPixels(20, 20, 0), .colors = colors}.BmpFile();
}

std::string NamesOf(const TitleList& titles) {
    std::string names;
    for (const CMoxTitle* title : titles)
        names += (names.empty() ? "" : " ") + title->GetName();
    return names;
}

bool SoundSpy::Play(int id, int /*moduleId*/, int /*channel*/, bool /*loud*/) {
    if (!suspended)
        m_played.push_back(id);
    return !suspended;
}

CMoxSoundManager::PreviousFlag SoundSpy::SetEnabled(bool enabled) {
    return !std::exchange(suspended, !enabled);
}

std::vector<int> SoundSpy::Take() {
    return std::exchange(m_played, {});
}

CatalogFixture::CatalogFixture() {
    app.GetSettings().SetIniFile(folder.Path("PREVIEW.INI"));
    Set("PLAYER", "MediaDir", folder.Path());
    Set("PLAYER", "PreviewDir", folder.Path());
}

CatalogFixture::~CatalogFixture() {
    app.Terminate();
    EXPECT_EQ(app.messageBoxes, Log{});
}

void CatalogFixture::Set(const char* section, const char* key, const std::string& value) {
    WritePrivateProfileStringA(section, key, value.c_str(), folder.Path("PREVIEW.INI").c_str());
}

void CatalogFixture::AddTitle(const std::string& name, const std::string& lines) {
    folder.Write(name + ".TTL", "NAME=" + name + "\nCATEGORIES=KEYBOARD\n" + lines);
}

void CatalogFixture::AddIntro() {
    folder.Write("NIMBAL.AVI", EndlessAvi(kIntroColor));
}

void CatalogFixture::AddTitleWithVideo(const std::string& name) {
    folder.Write("CONTENT/MOVIE.AVI", EndlessAvi(kVideoColor));
    AddTitle(name, "VIDEO=MOVIE.AVI");
}

void CatalogFixture::Start() {
    ASSERT_TRUE(app.InitInstance());
    app.GetTicker().Enable(false);
    app.GetMedia().GetStage()->SetSoundManager(&sounds);
    Pump();
}

void CatalogFixture::SendCommand(UINT id) {
    SendMessageA(MainWindow(), WM_COMMAND, id, 0);
    Pump();
}

HWND CatalogFixture::MainWindow() const {
    return app.GetMainWnd() ? app.GetMainWnd()->Handle() : nullptr;
}

CMoxWindow& CatalogFixture::DrivenWindow() {
    return GetActiveMoxView()->GetPageWindow();
}

CMoxAppDoc& CatalogFixture::Document() {
    return dynamic_cast<CMoxAppDoc&>(GetActiveMoxView()->GetMoxDocument());
}

CMoxPreviewPage& CatalogFixture::Page() {
    return dynamic_cast<CMoxPreviewPage&>(*Document().FindPage("Preview"));
}

std::string CatalogFixture::PartAt(POINT point) {
    return DrivenWindow().GetPage()->PartFromPoint(point)->GetInfo().name;
}

std::string CatalogFixture::TextAt(POINT point) {
    const auto& part = dynamic_cast<CMoxTextPart&>(*DrivenWindow().GetPage()->PartFromPoint(point));
    std::string text;
    for (int line = 0; line < part.GetItemCount(); ++line)
        text += (line > 0 ? "\n" : "") + dynamic_cast<CMoxTextItem&>(*part.GetItem(line)).GetText();
    return text;
}

bool CatalogFixture::ShowsVideo(COLORREF color) {
    const auto* video = dynamic_cast<CMoxVideoPart*>(Page().PartFromPoint(kPictureSpot));
    return video && WaitUntil([&] {
               return WindowPixels(video->GetControlHandle(), {50, 50, 51, 51}).front() == color;
           });
}
