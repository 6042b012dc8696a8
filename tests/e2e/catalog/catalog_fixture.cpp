#include "tests/e2e/catalog/catalog_fixture.h"

#include <filesystem>

#include "platform/formats/wav.h"
#include "tests/support/e2e/input.h"
#include "tests/support/host.h"

Recording SoundNamed(const std::string& name) {
    const Bytes file = ReadBytes(SourcePath("catalog/res/sounds/" + name + ".wav"));
    const WavImage sound = ReadWav(file).value();
    Bytes wide;
    for (const int sample : sound.samples)
        wide.I16((sample - 128) * 256);
    return Recording{wide};
}

CatalogFixture::CatalogFixture() {
    folder.Copy(SourcePath("sample/PREVIEW.INI"), "PREVIEW.INI");
    folder.Copy(SourcePath("sample/TITLES"), "TITLES");
    path = folder.Copy(BuildPath("catalog/NIMBAL32.exe"), "NIMBAL32.exe");
    MoveMouse(OnScreen(kNowhere));
}

void CatalogFixture::InstallIntro() const {
    folder.Copy(SourcePath("sample/VIDEO/NIMBAL.AVI"), kIntroFile);
}

void CatalogFixture::Remove(const std::string& fileOrFolder) const {
    EXPECT_GT(std::filesystem::remove_all(folder.Path(fileOrFolder)), 0U) << fileOrFolder;
}

void CatalogFixture::Set(const char* section, const char* key, const std::string& value) const {
    EXPECT_TRUE(WritePrivateProfileStringA(section, key, value.c_str(),
                                           folder.Path("PREVIEW.INI").c_str()));
}

void CatalogFixture::Start() {
    // The page of an earlier run must not be taken for this one's.
    const Sight logo = BackgroundIn({0, 0, 80, 80});
    program.reset();
    ASSERT_TRUE(WaitUntil([&] { return !logo.IsIn(Look(logo.area)); }));
    Launch();
    ASSERT_TRUE(Sees(logo));
}

POINT CatalogFixture::OnScreen(POINT point) {
    return {point.x + (GetSystemMetrics(SM_CXSCREEN) - kPageSize.cx) / 2,
            point.y + (GetSystemMetrics(SM_CYSCREEN) - kPageSize.cy) / 2};
}

RECT CatalogFixture::OnScreen(const RECT& area) {
    return RectAt(OnScreen(POINT{area.left, area.top}), RectSize(area));
}

void CatalogFixture::ClickOn(POINT point) {
    Click(OnScreen(point));
}

testing::AssertionResult CatalogFixture::Sees(const Sight& sight) {
    if (WaitUntil([&] { return sight.IsIn(Look(sight.area)); }))
        return testing::AssertionSuccess();
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const std::string file = HostPath(BuildPath(std::string{test.name()} + ".png"));
    SaveScreen(file);
    return testing::AssertionFailure() << sight.name << " does not show in "
                                       << testing::PrintToString(sight.area) << ": see " << file;
}

testing::AssertionResult CatalogFixture::SeesChange(const RECT& area, const Screenshot& before) {
    if (WaitUntil([&] { return Look(area) != before; }))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "Nothing changes in " << testing::PrintToString(area);
}

void CatalogFixture::ChoosePuddle() {
    ClickOn(kVantrel);
    ASSERT_TRUE(Sees(Heading("vantrel")));
    ClickOn(LeftOf(1));
    ASSERT_TRUE(Sees(PictureOf("PUDDLE")));
}

std::string CatalogFixture::DismissMessage() const {
    HWND button = nullptr;
    EXPECT_TRUE(WaitUntil([&] {
        for (HWND dialog : program->Windows(kDialogClass))
            button = button ? button : FindWindowExA(dialog, nullptr, "Button", "OK");
        return button != nullptr;
    })) << "No message shows";
    if (!button)
        return {};
    HWND box = GetParent(button);
    const std::string texts = TextsIn(box);
    EXPECT_TRUE(WaitUntil(
        [&] { return Screenshot{BoundsOf(button)}.Count(GetSysColor(COLOR_BTNFACE)) > 0; }));
    Click(CentreOf(BoundsOf(button)));
    EXPECT_TRUE(WaitUntilGone(box));
    return texts;
}

void CatalogFixture::Quit() const {
    ClickOn(kQuit);
    ExpectExit();
}
